// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A library style's size, tint and fit from the Style page's "Size and
// Color..." dialog, driven through its controls: the preview follows each
// change at once, Cancel puts back what stood, Reset the style's own look, a
// picture from disk has no such controls; and the style list's pictures.

#include "render/ButtonState.h"
#include "render/StyleFit.h"
#include "render/renderButton.h"
#include "shell/StyleLookDialog.h"
#include "shell/StyleThumbnails.h"
#include "styles/StyleTable.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using testsupport::part;

namespace {

const QString cutOff = QStringLiteral("Caption cut off by the button's edge");
const QString longCaption = QStringLiteral("Download the quarterly report");

// A window on a library of two sets copied from the one the build drew, and
// a set of the user's holding a plain picture; with the converter.
struct OnLibrary
{
    OnLibrary()
    {
        const QString built = qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/Template/");
        for (const QString& set : {QStringLiteral("Aqua Gel"), QStringLiteral("Flat Modern")}) {
            const QDir from(built + set);
            for (const QString& file : from.entryList(QDir::Files)) {
                QFile source(from.filePath(file));
                QVERIFY(source.open(QIODevice::ReadOnly));
                app.addFile(QStringLiteral("Template/%1/%2").arg(set, file), source.readAll());
            }
        }
        // The real converter, for the ways out.
        QFile converter(qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/conv32"));
        QVERIFY(converter.open(QIODevice::ReadOnly));
        QVERIFY(QFile::setPermissions(app.addFile(QStringLiteral("conv32"), converter.readAll()),
                                      converter.permissions()));
        app.addStyle(QStringLiteral("Zz Own"), QStringLiteral("Mine"),
                     testsupport::AppFolder::solid(90, 30, Qt::yellow));
        window = std::make_unique<MainWindow>(app.path());
        window->start();
        testsupport::pages(*window)->setCurrentPage(1);
    }

    QPushButton* lookButton() const { return part<QPushButton>(*window, QStringLiteral("lookButton")); }
    QWidget* sign() const { return part(*window, QStringLiteral("contrastWarning")); }
    QImage shown() const { return testsupport::preview(*window)->image(); }
    const render::ButtonDesign& design() const { return window->design(); }

    // "Size and Color..." clicked as the user does; the dialog it opens.
    StyleLookDialog* openLook() const
    {
        QTest::mouseClick(lookButton(), Qt::LeftButton, {}, lookButton()->rect().center());
        // One closed before may still wait to be deleted.
        for (StyleLookDialog* dialog : window->findChildren<StyleLookDialog*>()) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }

    // What the preview must show: the session's design drawn independently
    // of the window.
    QImage expected() const { return render::renderButton(render::fittedDesign(design())); }

    void chooseFit(StyleLookDialog& dialog, render::Fit fit) const
    {
        auto* list = part<QComboBox>(dialog, QStringLiteral("fitList"));
        list->setCurrentIndex(list->findData(static_cast<int>(fit)));
    }

    testsupport::ScriptedDialogs dialogs;
    testsupport::AppFolder app;
    std::unique_ptr<MainWindow> window;
};

// Types a value into a spin box as the user does: select all, then the keys.
void typeInto(QSpinBox* box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

} // namespace

class tst_StyleLook : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndTintShowAsTheyAreTyped();
    void resetAndCancel();
    void fitAndTheCutOffWarning_data();
    void fitAndTheCutOffWarning();
    void pictureFromDiskHasNoControls();
    void listShowsEachStyleLazily();
};

void tst_StyleLook::sizeAndTintShowAsTheyAreTyped()
{
    OnLibrary on;
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    const styles::StyleSpec* aqua = styles::findStyle(QStringLiteral("Aqua Gel"), QStringLiteral("Aqua"));
    QVERIFY(aqua != nullptr);
    QVERIFY(on.design().style && on.design().style->entry == aqua);
    const QSize ownSize(aqua->width, aqua->height);
    QCOMPARE(on.shown().size(), ownSize);

    StyleLookDialog* dialog = on.openLook();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    auto* width = part<QSpinBox>(*dialog, QStringLiteral("widthBox"));
    auto* height = part<QSpinBox>(*dialog, QStringLiteral("heightBox"));
    QCOMPARE(width->value(), ownSize.width());
    QCOMPARE(height->value(), ownSize.height());

    // Each keystroke is shown: "2", "25", "250" (what a side cannot be is
    // not taken: "2" is below the smallest side and changes nothing).
    QList<int> widthsShown;
    connect(testsupport::preview(*on.window), &platform::ImageBox::imageChanged, on.window.get(),
            [&] { widthsShown.append(on.shown().width()); });
    typeInto(width, 250);
    QCOMPARE(widthsShown, (QList<int>{25, 250}));
    typeInto(height, 60);
    QCOMPARE(on.shown().size(), QSize(250, 60));
    QCOMPARE(on.shown(), on.expected());

    // The colour through the colour dialog, starting from the style's own.
    const QColor brand(200, 30, 40);
    on.dialogs.chooseColor(brand);
    part<QPushButton>(*dialog, QStringLiteral("tintButton"))->click();
    QCOMPARE(on.dialogs.colorRequests().size(), 1);
    QCOMPARE(on.dialogs.colorRequests().at(0).initial.rgb(), QColor::fromRgb(aqua->color).rgb());
    QCOMPARE(on.design().style->tint, brand);
    QCOMPARE(on.shown(), on.expected());
    // Left of the caption the body is now red, not the style's blue.
    const QRgb body = on.shown().pixel(30, 45);
    QVERIFY2(qRed(body) > qBlue(body) + 60, qPrintable(QColor(body).name()));

    // A canceled colour dialog changes nothing.
    on.dialogs.cancelColor();
    part<QPushButton>(*dialog, QStringLiteral("tintButton"))->click();
    QCOMPARE(on.design().style->tint, brand);

    // OK keeps the look, and the ways out draw it: every state at its size
    // and in its colour.
    dialog->accept();
    QCOMPARE(on.design().style->size, QSize(250, 60));
    QCOMPARE(on.shown(), on.expected());
    QTemporaryDir saved;
    on.dialogs.chooseFile(saved.filePath(QStringLiteral("home.png")));
    on.dialogs.answerMessage(platform::MessageAnswer::Ok);
    on.window->saveAllStates();
    const QImage hover(saved.filePath(QStringLiteral("home-hover.png")));
    QCOMPARE(hover.size(), QSize(250, 60));
    QCOMPARE(
        testsupport::largestChannelDifference(
            hover, render::renderButtonState(render::fittedDesign(on.design()), render::ButtonState::Hover)),
        0);
    QCOMPARE(
        testsupport::largestChannelDifference(QImage(saved.filePath(QStringLiteral("home.png"))), on.shown()),
        0);
    // As SVG too: at that size, the body in that colour.
    on.dialogs.chooseFile(saved.filePath(QStringLiteral("home.svg")));
    on.dialogs.answerMessage(platform::MessageAnswer::Ok);
    on.window->saveButton();
    QFile svg(saved.filePath(QStringLiteral("home.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray vector = svg.readAll();
    QVERIFY(vector.contains("width=\"250\" height=\"60\""));
    QVERIFY(vector.contains("stop-color=\"" + brand.name().toLatin1() + '"'));
    QVERIFY(on.dialogs.unexpected().isEmpty());
}

void tst_StyleLook::resetAndCancel()
{
    OnLibrary on;
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    const QImage own = on.shown();
    const render::LibraryStyle ownLook = *on.design().style;

    StyleLookDialog* dialog = on.openLook();
    QVERIFY(dialog != nullptr);
    typeInto(part<QSpinBox>(*dialog, QStringLiteral("widthBox")), 300);
    on.dialogs.chooseColor(QColor(20, 160, 60));
    part<QPushButton>(*dialog, QStringLiteral("tintButton"))->click();
    on.chooseFit(*dialog, render::Fit::Shrink);
    QVERIFY(on.shown() != own);

    // Reset: the style's own size and colour, the library's own picture;
    // the fit, a choice about the caption, stays; the controls follow.
    part<QPushButton>(*dialog, QStringLiteral("resetButton"))->click();
    QCOMPARE(*on.design().style, ownLook);
    QCOMPARE(on.design().fit, render::Fit::Shrink);
    QCOMPARE(testsupport::largestChannelDifference(on.shown(), own), 0);
    QCOMPARE(part<QSpinBox>(*dialog, QStringLiteral("widthBox"))->value(), ownLook.size.width());

    // Cancel puts back the look and fit the dialog opened on.
    typeInto(part<QSpinBox>(*dialog, QStringLiteral("heightBox")), 70);
    QCOMPARE(on.shown().height(), 70);
    dialog->reject();
    QCOMPARE(*on.design().style, ownLook);
    QCOMPARE(on.design().fit, render::Fit::None);
    QCOMPARE(testsupport::largestChannelDifference(on.shown(), own), 0);

    // Opened again, Cancel returns to what OK kept the last time.
    dialog = on.openLook();
    QVERIFY(dialog != nullptr);
    typeInto(part<QSpinBox>(*dialog, QStringLiteral("widthBox")), 200);
    dialog->accept();
    dialog = on.openLook();
    QVERIFY(dialog != nullptr);
    QCOMPARE(part<QSpinBox>(*dialog, QStringLiteral("widthBox"))->value(), 200);
    typeInto(part<QSpinBox>(*dialog, QStringLiteral("widthBox")), 120);
    QCOMPARE(on.shown().width(), 120);
    dialog->reject();
    QCOMPARE(on.design().style->size, QSize(200, ownLook.size.height()));
    QCOMPARE(on.shown().width(), 200);
    QVERIFY(on.dialogs.unexpected().isEmpty());
}

void tst_StyleLook::fitAndTheCutOffWarning_data()
{
    QTest::addColumn<render::Fit>("fit");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("wider");
    QTest::newRow("none clips and warns") << render::Fit::None << true << false;
    QTest::newRow("grow widens") << render::Fit::Grow << false << true;
    QTest::newRow("shrink steps the font down") << render::Fit::Shrink << false << false;
}

void tst_StyleLook::fitAndTheCutOffWarning()
{
    QFETCH(render::Fit, fit);
    QFETCH(bool, warned);
    QFETCH(bool, wider);
    OnLibrary on;
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    const QSize ownSize = on.shown().size();
    StyleLookDialog* dialog = on.openLook();
    QVERIFY(dialog != nullptr);
    on.chooseFit(*dialog, fit);
    dialog->accept();

    // Typed into the caption: under "grow" the button widens as the line
    // does, key by key.
    testsupport::pages(*on.window)->setCurrentPage(2);
    QLineEdit* line = testsupport::captionEdit(*on.window, 0);
    line->selectAll();
    QTest::keyClicks(line, longCaption);
    QCOMPARE(on.design().lines[0], longCaption);
    QCOMPARE(on.shown(), on.expected());
    QCOMPARE(on.shown().width() > ownSize.width(), wider);
    QCOMPARE(on.shown().height(), ownSize.height());
    // The warning sign, as for any caption warning: its words name the cut.
    QCOMPARE(on.sign()->isVisible(), warned);
    QCOMPARE(on.sign()->toolTip().contains(cutOff), warned);
    if (fit == render::Fit::Shrink) {
        QVERIFY(on.window->session().drawnDesign(render::DoubleSize::Left).font.pointSizeF() <
                on.design().font.pointSizeF());
    }
}

void tst_StyleLook::pictureFromDiskHasNoControls()
{
    OnLibrary on;
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    QVERIFY(on.lookButton()->isEnabled());
    StyleLookDialog* dialog = on.openLook();
    QVERIFY(dialog != nullptr);
    on.chooseFit(*dialog, render::Fit::Grow);
    dialog->accept();

    // Opened from disk: its own size, whatever the fit; the caption that
    // runs past it is warned of.
    QTemporaryDir pictures;
    const QString file = pictures.filePath(QStringLiteral("opened.png"));
    QVERIFY(testsupport::AppFolder::solid(80, 24, QColor(240, 240, 240)).save(file));
    on.dialogs.chooseFile(file);
    on.window->openPicture();
    QVERIFY(!on.design().style);
    QVERIFY(!on.lookButton()->isEnabled());
    QVERIFY(on.openLook() == nullptr);
    testsupport::captionEdit(*on.window, 0)->setText(longCaption);
    QCOMPARE(on.shown().size(), QSize(80, 24));
    QVERIFY(on.sign()->isVisible());
    QVERIFY(on.sign()->toolTip().contains(cutOff));

    // A style chosen again has them back, under the fit chosen before.
    testsupport::styleList(*on.window)->setSelected(1, true);
    QVERIFY(on.design().style.has_value());
    QVERIFY(on.lookButton()->isEnabled());
    QVERIFY(on.shown().width() > 80);
    QVERIFY(!on.sign()->isVisible());
    QVERIFY(on.dialogs.unexpected().isEmpty());
}

void tst_StyleLook::listShowsEachStyleLazily()
{
    OnLibrary on;
    QVERIFY(QTest::qWaitForWindowExposed(on.window.get()));
    platform::FileListBox* list = testsupport::styleList(*on.window);
    auto* thumbnails = qobject_cast<StyleThumbnails*>(list->itemDelegate());
    QVERIFY(thumbnails != nullptr);

    // The pictures keep the rows as high as the plain names do.
    QStyledItemDelegate plain;
    list->setItemDelegate(&plain);
    const int plainRow = list->sizeHintForRow(0);
    list->setItemDelegate(thumbnails);
    QCOMPARE(list->sizeHintForRow(0), plainRow);

    // Only the rows in sight are drawn: a set longer than the list draws
    // none of the rows below, until they are scrolled to.
    on.window->grab();
    const int rowsInSight = list->viewport()->height() / plainRow + 1;
    QVERIFY(list->count() > rowsInSight);
    QVERIFY2(thumbnails->drawnCount() > 0 && thumbnails->drawnCount() <= rowsInSight + 1,
             qPrintable(QString::number(thumbnails->drawnCount())));
    const int drawnAtTop = thumbnails->drawnCount();
    list->scrollToBottom();
    on.window->grab();
    QVERIFY(thumbnails->drawnCount() > drawnAtTop);
    // Painted again, none is drawn again.
    const int drawn = thumbnails->drawnCount();
    on.window->grab();
    QCOMPARE(thumbnails->drawnCount(), drawn);

    // The picture beside a style's name is the style: left of the text the
    // row holds the style's colour.
    list->scrollToTop();
    const QImage rows = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const styles::StyleSpec* aqua = styles::findStyle(QStringLiteral("Aqua Gel"), QStringLiteral("Aqua"));
    QVERIFY(aqua != nullptr);
    const QColor own = QColor::fromRgb(aqua->color);
    bool styleColourSeen = false;
    for (int x = first.left(); x < first.left() + first.height() * 3 && !styleColourSeen; ++x) {
        const QColor seen = rows.pixelColor(x, first.center().y());
        styleColourSeen = std::abs(seen.hue() - own.hue()) < 20 && seen.saturation() > 80;
    }
    QVERIFY(styleColourSeen);

    // A plain picture of the user's set is listed without one, and not read
    // for it.
    const int before = thumbnails->drawnCount();
    testsupport::setList(*on.window)->setEditText(QStringLiteral("Zz Own"));
    on.window->chooseSet();
    // The focus stays in the set field: closing the window from there must
    // not reach the session after it is gone.
    QCOMPARE(list->count(), 1);
    on.window->grab();
    QCOMPARE(thumbnails->drawnCount(), before);
}

QTEST_MAIN(tst_StyleLook)
#include "tst_StyleLook.moc"
