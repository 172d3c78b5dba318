// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preview's menu, by mouse and by keyboard: the button copied and saved
// at double size and saved in every state (read back by an independent
// decoder), and the backdrop, which shows in the preview and never in what
// leaves the program.

#include "render/ButtonState.h"
#include "render/renderButton.h"
#include "shell/MainWindow.h"
#include "tests/support/AppFolder.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>

using testsupport::AppFolder;
using testsupport::decodedByPil;
using testsupport::largestChannelDifference;

namespace {

const QString saved = QStringLiteral("The button has been saved!");

// A green button with see-through rounded corners, drawn at the scale given.
QImage roundButton(int scale)
{
    QImage image(120 * scale, 40 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, 120, 40), 16, 16);
    painter.fillPath(shape, QColor(30, 140, 90));
    // A hairline no enlargement of the 1x picture gives: one pixel at any scale.
    painter.resetTransform();
    painter.fillRect(QRect(0, image.height() / 4, image.width(), 1), QColor(250, 250, 120));
    return image;
}

QMenu* openPopup()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().remove(QLatin1Char('&'));
        }
    }
    return texts;
}

// The started window on a library of that one style, with its drawing at
// twice the size beside it, and the real converter.
struct Workshop
{
    Workshop()
    {
        app.addStyle(QStringLiteral("Set"), QStringLiteral("Round"), roundButton(1));
        app.addStyle(QStringLiteral("Set"), QStringLiteral("Round@2x.png"), roundButton(2));
        hasConverter = QFileInfo(testsupport::builtConverter()).isExecutable() &&
                       QFile::link(testsupport::builtConverter(), app.path() + QStringLiteral("/conv32"));
        window = std::make_unique<MainWindow>(app.path());
        window->start();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QWidget* preview() const { return testsupport::preview(*window); }

    // Through the window system, as the keyboard and mouse do: that is where
    // a right click and the Menu key become a request for a context menu.
    void pressMenuKey() const { QTest::keyClick(window->windowHandle(), Qt::Key_Menu); }
    void rightClick(QPoint at) const
    {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, preview()->mapTo(window.get(), at));
    }

    // The button at double size as the renderer gives it for the window's design.
    QImage doubleSize() const
    {
        QImage button = render::renderButton(window->design(), 2.0);
        button.setDevicePixelRatio(1.0);
        return button;
    }

    // Opens the menu with the Menu key on the focused preview and picks an
    // entry by arrow keys; for a sub-menu entry, then picks in it.
    void chooseByKeyboard(int entry, int subEntry = -1)
    {
        preview()->setFocus();
        pressMenuKey();
        QMenu* menu = openPopup();
        QVERIFY(menu != nullptr);
        for (int down = 0; down <= entry; ++down) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (subEntry < 0) {
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = openPopup();
        QVERIFY(sub != nullptr && sub != menu);
        // A sub-menu opened from the keyboard starts on its first entry.
        for (int down = 0; down < subEntry; ++down) {
            QTest::keyClick(sub, Qt::Key_Down);
        }
        QTest::keyClick(sub, Qt::Key_Return);
    }

    testsupport::ScriptedDialogs dialogs;
    AppFolder app;
    QTemporaryDir targets;
    bool hasConverter = false;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class tst_PreviewMenu : public QObject
{
    Q_OBJECT

private slots:
    void opensByMouseAndKeyboard()
    {
        Workshop shop;
        QVERIFY(!shop.preview()->accessibleName().isEmpty());

        shop.rightClick(QPoint(10, 10));
        QMenu* menu = openPopup();
        QVERIFY2(menu != nullptr, "no menu on a right click");
        QCOMPARE(entries(menu),
                 (QStringList{"Copy at double size", "Save at double size...", "Save all states...",
                              "Save for the web...", "Save for the web as SVG...", "Backdrop"}));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(openPopup() == nullptr);

        // The preview is reached by Tab from the page's controls.
        for (int tab = 0; tab < 12 && QApplication::focusWidget() != shop.preview(); ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), shop.preview());
        shop.pressMenuKey();
        QVERIFY2(openPopup() == menu, "no menu on the Menu key");
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    // Twice the size, on the style's 2x drawing, transparency kept.
    void copiesAtDoubleSize()
    {
        Workshop shop;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        shop.chooseByKeyboard(0);

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr && data->hasFormat(QStringLiteral("image/png")));
        QVERIFY(!data->hasText());
        const QImage copied = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(copied.size(), QSize(240, 80));
        QCOMPARE(largestChannelDifference(copied, shop.doubleSize()), 0);
        QCOMPARE(copied.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(copied.pixelColor(120, 20), QColor(250, 250, 120));

        // Without its 2x drawing the hairline would not be there.
        render::ButtonDesign enlarged = shop.window->design();
        enlarged.background2x = QImage();
        QVERIFY(largestChannelDifference(copied, render::renderButton(enlarged, 2.0)) > 64);
    }

    void savesAtDoubleSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("keepsAlpha");
        QTest::newRow("png") << "home.png" << true;
        QTest::newRow("tga") << "home.tga" << true;
        QTest::newRow("jpg") << "home.jpg" << false;
    }

    // Through the Save page's dialog and the real converter, the name
    // proposed marked as the double-size copy of the one last used.
    void savesAtDoubleSize()
    {
        QFETCH(QString, name);
        QFETCH(bool, keepsAlpha);
        Workshop shop;
        QVERIFY2(shop.hasConverter, "the converter is not built");
        shop.window->sharedDialog().setLastFileName(shop.targets.filePath(name));
        const QString target = shop.targets.filePath(QString(name).insert(4, QStringLiteral("@2x")));
        shop.dialogs.chooseFile(target);
        shop.dialogs.answerMessage(platform::MessageAnswer::Ok);
        shop.chooseByKeyboard(1);

        QCOMPARE(shop.dialogs.fileRequests().size(), 1);
        QCOMPARE(shop.dialogs.fileRequests().first().fileName, target);
        QCOMPARE(shop.dialogs.fileRequests().first().kind, platform::FileRequest::Kind::Save);
        QCOMPARE(shop.dialogs.messages().size(), 1);
        QCOMPARE(shop.dialogs.messages().first().text, saved);
        const QImage decoded = decodedByPil(target);
        QCOMPARE(decoded.size(), QSize(240, 80));
        if (keepsAlpha) {
            QCOMPARE(largestChannelDifference(decoded, shop.doubleSize()), 0);
        } else {
            // Flattened on white, as the converter does for a format without alpha.
            QImage onWhite(shop.doubleSize().size(), QImage::Format_RGB32);
            onWhite.fill(Qt::white);
            QPainter(&onWhite).drawImage(0, 0, shop.doubleSize());
            const double mean = testsupport::meanChannelDifference(decoded, onWhite);
            QVERIFY2(mean >= 0 && mean < 3.0, qPrintable(QString::number(mean)));
        }
        QVERIFY(shop.dialogs.unexpected().isEmpty());
    }

    // One file per state beside the chosen name, each the renderer's look of
    // that state, read back by PIL: four different buttons, transparency kept.
    void savesAllStates()
    {
        Workshop shop;
        QVERIFY2(shop.hasConverter, "the converter is not built");
        const QString target = shop.targets.filePath(QStringLiteral("home.png"));
        shop.dialogs.chooseFile(target);
        shop.dialogs.answerMessage(platform::MessageAnswer::Ok);
        shop.chooseByKeyboard(2);

        QCOMPARE(shop.dialogs.messages().size(), 1);
        QCOMPARE(shop.dialogs.messages().first().text, QStringLiteral("The buttons have been saved!"));
        QCOMPARE(QDir(shop.targets.path()).entryList(QDir::Files),
                 (QStringList{"home-disabled.png", "home-hover.png", "home-pressed.png", "home.png"}));
        QList<QImage> decoded;
        for (const render::ButtonState state : render::buttonStates()) {
            const QString name = state == render::ButtonState::Normal
                                     ? QStringLiteral("home.png")
                                     : QStringLiteral("home-%1.png").arg(render::buttonStateName(state));
            const QImage file = decodedByPil(shop.targets.filePath(name));
            QCOMPARE(file.size(), QSize(120, 40));
            QCOMPARE(largestChannelDifference(file, render::renderButtonState(shop.window->design(), state)),
                     0);
            QCOMPARE(file.pixelColor(0, 0).alpha(), 0);
            for (const QImage& other : decoded) {
                QVERIFY(largestChannelDifference(file, other) > 0);
            }
            decoded << file;
        }
        QVERIFY(shop.dialogs.unexpected().isEmpty());
    }

    // One state's file already there: one question; No writes none of them.
    void savingAllStatesAsksBeforeOverwriting()
    {
        Workshop shop;
        QVERIFY2(shop.hasConverter, "the converter is not built");
        const QString existing = shop.targets.filePath(QStringLiteral("home-hover.png"));
        QVERIFY(testsupport::writeFile(existing, "an older file"));
        shop.dialogs.chooseFile(shop.targets.filePath(QStringLiteral("home.png")));
        shop.dialogs.answerMessage(platform::MessageAnswer::No);
        shop.dialogs.answerMessage(platform::MessageAnswer::Ok);
        shop.chooseByKeyboard(2);

        QCOMPARE(shop.dialogs.messages().size(), 2);
        QVERIFY(shop.dialogs.messages().at(0).text.contains(QStringLiteral("home-hover.png")));
        QCOMPARE(shop.dialogs.messages().at(1).text, QStringLiteral("The buttons were NOT saved!"));
        QCOMPARE(QDir(shop.targets.path()).entryList(QDir::Files), QStringList{"home-hover.png"});
        QCOMPARE(testsupport::contents(existing), QByteArray("an older file"));
    }

    // The web set as SVG: one file a state, no converter's bitmaps.
    void savingTheWebSetAsSvg()
    {
        Workshop shop;
        shop.dialogs.chooseFolder(shop.targets.path());
        shop.dialogs.answerMessage(platform::MessageAnswer::Ok);
        shop.chooseByKeyboard(4);

        QCOMPARE(shop.dialogs.messages().size(), 1);
        QCOMPARE(shop.dialogs.messages().at(0).text,
                 QStringLiteral("The button has been saved for the web!"));
        const QDir folder(shop.targets.path());
        QCOMPARE(folder.entryList({QStringLiteral("*.svg")}, QDir::Files).size(), 4);
        QVERIFY(folder.entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
        QVERIFY(folder.exists(QStringLiteral("buttons.css")));
        QVERIFY(shop.dialogs.unexpected().isEmpty());
    }

    // The keyboard focus on the preview shows as a frame in the highlight
    // color round the button, on every backdrop, and goes with the focus.
    void focusFramesThePreview_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("window color") << 0;
        QTest::newRow("white") << 2;
        QTest::newRow("black") << 3;
    }

    void focusFramesThePreview()
    {
        QFETCH(int, entry);
        Workshop shop;
        shop.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shop.window.get()));
        shop.chooseByKeyboard(5, entry);
        QWidget* frame = testsupport::part(*shop.window, QStringLiteral("previewFrame"));
        const QRect button(shop.preview()->mapTo(frame, QPoint(0, 0)), shop.preview()->size());
        const QColor highlight = frame->palette().color(QPalette::Highlight);
        // Just outside each side of the button, halfway along it.
        const QList<QPoint> ring{{button.left() - 2, button.center().y()},
                                 {button.right() + 2, button.center().y()},
                                 {button.center().x(), button.top() - 2},
                                 {button.center().x(), button.bottom() + 2}};

        shop.preview()->setFocus(Qt::TabFocusReason);
        QVERIFY(shop.preview()->hasFocus());
        const QImage focused = frame->grab().toImage();
        for (const QPoint& at : ring) {
            QCOMPARE(focused.pixelColor(at), highlight);
        }

        testsupport::captionEdit(*shop.window, 0)->setFocus(Qt::TabFocusReason);
        QVERIFY(!shop.preview()->hasFocus());
        const QImage unfocused = frame->grab().toImage();
        for (const QPoint& at : ring) {
            QVERIFY(unfocused.pixelColor(at) != highlight);
        }
    }

    // The backdrop fills the whole preview area, the button's see-through
    // corners and the frame round the button alike, and stays out of what
    // is copied.
    void backdropIsThePreviewsOnly_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<QColor>>("colors");
        const QColor grey(0xcc, 0xcc, 0xcc);
        QTest::newRow("checkerboard") << 1 << QList<QColor>{Qt::white, grey};
        QTest::newRow("white") << 2 << QList<QColor>{Qt::white};
        QTest::newRow("black") << 3 << QList<QColor>{Qt::black};
    }

    void backdropIsThePreviewsOnly()
    {
        QFETCH(int, entry);
        QFETCH(QList<QColor>, colors);
        Workshop shop;
        QWidget* frame = testsupport::part(*shop.window, QStringLiteral("previewFrame"));
        const int backdropMenu = 5; // after the double-size entries, all states and the web sets
        const QImage before = frame->grab().toImage();
        shop.chooseByKeyboard(backdropMenu, entry);

        // The button's corner, and the area's corners and left edge, well
        // away from the button.
        const QPoint button = shop.preview()->mapTo(frame, QPoint(0, 0));
        const int title = frame->fontMetrics().height();
        const int bottom = frame->height() - 4;
        const int right = frame->width() - 4;
        const QList<QPoint> area{
            button, {4, title + 1}, {4, bottom}, {right, bottom}, {4, frame->height() / 2}};
        const QImage shown = frame->grab().toImage();
        for (const QPoint& at : area) {
            QVERIFY2(
                colors.contains(shown.pixelColor(at)),
                qPrintable(
                    QStringLiteral("%1,%2 is %3").arg(at.x()).arg(at.y()).arg(shown.pixelColor(at).name())));
        }
        const QPoint inside = button + QPoint(60, 20);
        QCOMPARE(shown.pixelColor(inside), before.pixelColor(inside));
        if (entry == 1) {
            // Squares, not one grey: neighbours 8 pixels apart differ.
            const QPoint edge(4, frame->height() / 2);
            QVERIFY(shown.pixelColor(edge) != shown.pixelColor(edge + QPoint(8, 0)));
            QVERIFY(shown.pixelColor(edge) != shown.pixelColor(edge + QPoint(0, 8)));
        }

        shop.window->copyButton();
        const QImage copied = QImage::fromData(
            QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(copied.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(largestChannelDifference(copied, testsupport::preview(*shop.window)->image()), 0);

        // Back to the window color: the area shows the frame again.
        shop.chooseByKeyboard(backdropMenu, 0);
        const QImage again = frame->grab().toImage();
        for (const QPoint& at : area) {
            QCOMPARE(again.pixelColor(at), before.pixelColor(at));
        }
    }
};

QTEST_MAIN(tst_PreviewMenu)
#include "tst_PreviewMenu.moc"
