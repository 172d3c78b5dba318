// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The window as laid out: a few controls' pixels, the fixed size and its
// window flags, the substituted fonts and every label's text fitting its box.

#include "platform/FontColorDialog.h"
#include "platform/LineTitledFrame.h"
#include "tests/wizard/Wizard.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace wizardtest;

class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void fixedSizeWithoutMaximize();
    void substitutedFacesAreInstalled_data();
    void substitutedFacesAreInstalled();
    void everyLabelFitsItsBox();
    void headersFitAbovePageControls();
    void textStyles_data();
    void textStyles();
    void dialogsDrawInTheWindowsFont();
    void previewSitsInTheDrawnBorder_data();
    void previewSitsInTheDrawnBorder();
};

void tst_Layout::geometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("pages") << "pages" << QRect(4, 4, 309, 333);
    QTest::newRow("preview frame") << "previewFrame" << QRect(4, 340, 309, 81);
    QTest::newRow("version") << "version" << QRect(6, 60, 281, 17);
    QTest::newRow("two lines") << "twoLinesButton" << QRect(60, 20, 25, 25);
    QTest::newRow("third caption line") << "captionEdit3" << QRect(12, 132, 269, 19);
    QTest::newRow("Change Font") << "changeFontButton" << QRect(108, 76, 77, 27);
    QTest::newRow("converter credit") << "converterCredit" << QRect(112, 296, 137, 13);
    QTest::newRow("converter logo") << "converterLogo" << QRect(252, 292, 48, 34);
    QTest::newRow("preview at start") << "preview" << QRect(104, 29, 100, 30);
}

void tst_Layout::geometry()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    StartedWizard wizard;
    QCOMPARE(part(wizard.window(), control)->geometry(), pixels);
}

void tst_Layout::fixedSizeWithoutMaximize()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvelle"));
    QCOMPARE(window.size(), QSize(317, 425));
    QCOMPARE(window.minimumSize(), QSize(317, 425));
    QCOMPARE(window.maximumSize(), QSize(317, 425));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!window.windowIcon().isNull());
    // Centered on the screen.
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY(qAbs(window.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.geometry().center().y() - screen.center().y()) <= 1);
}

void tst_Layout::substitutedFacesAreInstalled_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("MS Sans Serif 8.25 pt, the window's font") << "styleInstructions"
                                                              << "Liberation Sans" << 11;
    QTest::newRow("Small Fonts 6.75 pt, the blue notes") << "usersGuideNote"
                                                         << "Liberation Sans" << 9;
    QTest::newRow("Arial, the caption font") << ""
                                             << "Liberation Sans" << 11;
}

void tst_Layout::substitutedFacesAreInstalled()
{
    QFETCH(QString, control);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    // No control: the caption font the design starts with.
    const QFont font = control.isEmpty() ? window.design().font : part(window, control)->font();
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), face);
    QCOMPARE(resolved.pixelSize(), pixelSize);
}

void tst_Layout::everyLabelFitsItsBox()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    buildPages(window);
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    QVERIFY(labels.size() >= 15);
    for (const QLabel* label : labels) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000), flags, label->text());
        QVERIFY2(needed.height() <= label->contentsRect().height() &&
                     needed.width() <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                .arg(label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
    }
}

void tst_Layout::headersFitAbovePageControls()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    QTabBar* bar = headers(window);
    QCOMPARE(bar->count(), 5);
    QCOMPARE(bar->tabText(2), QStringLiteral("Caption"));
    QVERIFY2(bar->geometry().bottom() < 28, qPrintable(QString::number(bar->geometry().bottom())));
    QVERIFY(bar->tabRect(4).right() < pages(window)->width());
    // All five pages' frames start at 420 twips, below the headers.
    buildPages(window);
    for (int page = 0; page < 5; ++page) {
        for (const QGroupBox* frame :
             pages(window)->page(page)->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY(frame->y() >= 28);
        }
    }
}

void tst_Layout::textStyles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("instructions") << "fontInstructions" << QColor(Qt::black) << 8.25 << false;
    QTest::newRow("blue note on Start") << "usersGuideNote" << QColor(0, 0, 192) << 6.75 << false;
    QTest::newRow("blue note on Save") << "saveNote" << QColor(0, 0, 192) << 6.75 << false;
    QTest::newRow("converter credit") << "converterCredit" << QColor(Qt::black) << 6.75 << false;
    QTest::newRow("converter name") << "converterName" << QColor(255, 0, 0) << 8.25 << false;
    QTest::newRow("version") << "version" << QColor(Qt::black) << 8.25 << true;
}

void tst_Layout::textStyles()
{
    QFETCH(QString, control);
    QFETCH(QColor, color);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    StartedWizard wizard;
    const QLabel* label = part<QLabel>(wizard.window(), control);
    QCOMPARE(label->palette().color(QPalette::WindowText), color);
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
}

void tst_Layout::dialogsDrawInTheWindowsFont()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    const QFontInfo windowFont(window.font());
    QCOMPARE(windowFont.family(), QStringLiteral("Liberation Sans"));
    QFileDialog files(&window);
    files.setOption(QFileDialog::DontUseNativeDialog);
    QMessageBox message(&window);
    platform::FontColorDialog fonts(platform::FontChoice{}, &window);
    for (QWidget* dialog :
         {static_cast<QWidget*>(&files), static_cast<QWidget*>(&message), static_cast<QWidget*>(&fonts)}) {
        const QFontInfo font(dialog->font());
        QCOMPARE(font.family(), windowFont.family());
        QCOMPARE(font.pointSizeF(), windowFont.pointSizeF());
        // And the dialog's own controls, the file list's columns among them;
        // only the font dialog's sample shows the font chosen.
        for (const QWidget* inside : dialog->findChildren<QWidget*>()) {
            if (inside->objectName() != QLatin1String("sample")) {
                QCOMPARE(QFontInfo(inside->font()).family(), windowFont.family());
            }
        }
    }
}

void tst_Layout::previewSitsInTheDrawnBorder_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("centered"); // within a pixel of the border's center
    QTest::newRow("the default picture, 100 x 30") << QSize(100, 30) << true;
    QTest::newRow("292 x 62, the largest accepted") << QSize(292, 62) << false;
    QTest::newRow("292 x 1") << QSize(292, 1) << false;
    QTest::newRow("1 x 62") << QSize(1, 62) << false;
}

void tst_Layout::previewSitsInTheDrawnBorder()
{
    QFETCH(QSize, picture);
    QFETCH(bool, centered);
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    render::ButtonDesign design = window.design();
    design.background = QImage(picture, QImage::Format_RGB32);
    design.background.fill(Qt::gray);
    window.setDesign(design);

    const auto* frame =
        qobject_cast<platform::LineTitledFrame*>(part(window, QStringLiteral("previewFrame")));
    QVERIFY(frame != nullptr);
    const QRect border = frame->borderRect();
    const QRect box = preview(window)->geometry();
    // Inside the etched line (two pixels: shadow and light) on every side.
    QVERIFY2(border.adjusted(2, 2, -2, -2).contains(box),
             qPrintable(QStringLiteral("picture at %1,%2 %3x%4, border from y %5")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(border.top())));
    if (centered) {
        const QPointF offset = QRectF(box).center() - QRectF(border).center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 pixels off").arg(offset.x()).arg(offset.y())));
    }
}

QTEST_MAIN(tst_Layout)
#include "tst_Layout.moc"
