// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// "Change Font": what the dialog is given, what it gives back, and what the
// preview draws with it.

#include "render/TextDevice.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/wizard/Wizard.h"

#include <QPushButton>
#include <QTest>

using namespace wizardtest;
using platform::FontChoice;

namespace {

bool isReddish(QColor c)
{
    return c.red() > 100 && c.green() == c.blue() && c.red() > c.green();
}

} // namespace

class tst_CaptionFont : public QObject
{
    Q_OBJECT
private slots:
    void okWithoutChangeKeepsEveryPixel();
    void redDrawsEveryLineRedAndIsOfferedNextTime();
    void cancelAfterFileDialogsChangesNothing_data();
    void cancelAfterFileDialogsChangesNothing();
    void italicAndUnderlineKeepBold();
    void largeSizeIsApplied();
};

void tst_CaptionFont::okWithoutChangeKeepsEveryPixel()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    testsupport::ScriptedDialogs dialogs;
    dialogs.answerFont({});
    const QImage before = preview(window)->image();

    pages(window)->setCurrentPage(3);
    click(part<QPushButton>(window, QStringLiteral("changeFontButton")));

    QCOMPARE(dialogs.fontRequests().size(), 1);
    const FontChoice& asked = dialogs.fontRequests().first();
    QCOMPARE(asked.family, QStringLiteral("Arial"));
    QCOMPARE(asked.pointSize, 8.25f);
    QVERIFY(asked.bold && !asked.italic && !asked.underline && !asked.strikeOut);
    QCOMPARE(asked.color, QColor(Qt::black));
    QCOMPARE(preview(window)->image(), before);
    QCOMPARE(window.design().font.family(), QStringLiteral("Arial"));
}

void tst_CaptionFont::redDrawsEveryLineRedAndIsOfferedNextTime()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.setLineCount(3);
    testsupport::ScriptedDialogs dialogs;
    dialogs.answerFont([](FontChoice& choice) { choice.color = QColor(255, 0, 0); });
    dialogs.answerFont({});
    window.changeFont();

    const QImage image = preview(window)->image();
    int red = 0;
    QList<int> rowsWithInk;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel != Qt::white) {
                QVERIFY2(isReddish(pixel) || pixel.red() == 255, qPrintable(pixel.name()));
                red += pixel == QColor(255, 0, 0) ? 1 : 0;
                if (rowsWithInk.isEmpty() || rowsWithInk.last() != y) {
                    rowsWithInk.append(y);
                }
            }
        }
    }
    QVERIFY(red > 30);
    // Three lines of ink, each about a third of the height: rows from the
    // top of line 1 to the bottom of line 3.
    QVERIFY(rowsWithInk.size() >= 20);

    window.changeFont();
    QCOMPARE(dialogs.fontRequests().size(), 2);
    QCOMPARE(dialogs.fontRequests().at(1).color, QColor(255, 0, 0));
    QCOMPARE(preview(window)->image(), image);
}

void tst_CaptionFont::cancelAfterFileDialogsChangesNothing_data()
{
    QTest::addColumn<bool>("afterOpen");
    QTest::addColumn<bool>("fileCanceled");
    QTest::newRow("after an Open") << true << false;
    QTest::newRow("after a canceled Open") << true << true;
    QTest::newRow("after a Save") << false << false;
    QTest::newRow("after a canceled Save") << false << true;
}

void tst_CaptionFont::cancelAfterFileDialogsChangesNothing()
{
    QFETCH(bool, afterOpen);
    QFETCH(bool, fileCanceled);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    testsupport::ScriptedDialogs dialogs;
    // A font of the user's own first, so "as it was" is not the default.
    dialogs.answerFont([](FontChoice& choice) {
        choice.family = QStringLiteral("Liberation Serif");
        choice.pointSize = 12;
        choice.italic = true;
        choice.color = QColor(0, 0, 128);
    });
    window.changeFont();
    const QImage before = preview(window)->image();
    const QFont fontBefore = window.design().font;

    // The shared dialog used as the Open and Save handlers use it: their
    // settings stay in it.
    const QStringList pictures{QStringLiteral("Pictures (*.bmp *.jpg)")};
    if (fileCanceled) {
        dialogs.cancelFileDialog();
    } else {
        dialogs.chooseFile(wizard.folder().path() + QStringLiteral("/button.png"));
    }
    afterOpen ? window.sharedDialog().getOpenFileName(&window, QStringLiteral("Open"), pictures)
              : window.sharedDialog().getSaveFileName(&window, QStringLiteral("Save"), pictures,
                                                      pictures.first(), QString());

    dialogs.cancelFont();
    RedrawCounter redraws(window);
    window.changeFont();

    QCOMPARE(dialogs.fontRequests().size(), 2);
    QCOMPARE(dialogs.fontRequests().at(1).family, QStringLiteral("Liberation Serif"));
    QCOMPARE(window.design().font, fontBefore);
    QCOMPARE(window.design().color, QColor(0, 0, 128));
    QCOMPARE(preview(window)->image(), before);
    QCOMPARE(redraws.count(), 1);
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(window.isVisible());
}

void tst_CaptionFont::italicAndUnderlineKeepBold()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    testsupport::ScriptedDialogs dialogs;
    dialogs.answerFont([](FontChoice& choice) {
        choice.italic = true;
        choice.underline = true;
    });
    window.changeFont();
    const QFont font = window.design().font;
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    QVERIFY(font.underline());
    QVERIFY(!font.strikeOut());
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pointSizeF(), 8.25);
}

void tst_CaptionFont::largeSizeIsApplied()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    const qreal smallHeight = render::textMetrics(window.design().font).height();
    testsupport::ScriptedDialogs dialogs;
    dialogs.answerFont([](FontChoice& choice) { choice.pointSize = 36; });
    window.changeFont();

    QCOMPARE(window.design().font.pointSizeF(), 36.0);
    const qreal height = render::textMetrics(window.design().font).height();
    QVERIFY(height > 3.5 * smallHeight);
    // Placed by the renderer with that size: centered, so it overflows the
    // 30-pixel picture at both edges and is cut there.
    const QRect ink = inkBounds(preview(window)->image());
    QCOMPARE(ink.top(), 0);
    QCOMPARE(ink.left(), 0);
    QCOMPARE(ink.right(), 99);
}

QTEST_MAIN(tst_CaptionFont)
#include "tst_CaptionFont.moc"
