// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The line-count and alignment buttons and the caption boxes: the states each
// click leaves, texts kept across line counts, and the preview following
// every keystroke.

#include "platform/ImageBox.h"
#include "tests/wizard/Wizard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace wizardtest;

namespace {

QPushButton* buttonNamed(MainWindow& window, const QString& name)
{
    const QMap<QString, QPushButton*> buttons{{"single", lineCountButton(window, 1)},
                                              {"double", lineCountButton(window, 2)},
                                              {"triple", lineCountButton(window, 3)},
                                              {"left", alignmentButton(window, render::Alignment::Left)},
                                              {"center", alignmentButton(window, render::Alignment::Center)},
                                              {"right", alignmentButton(window, render::Alignment::Right)}};
    return buttons.value(name);
}

// "SDT LCR" as enabled (upper case) or disabled (lower case), then boxes 2
// and 3: "e" enabled on the window background, "d" disabled on button face.
QString stateOf(MainWindow& window)
{
    QString state;
    const auto mark = [&state](QWidget* widget, QChar letter) {
        state += widget->isEnabled() ? letter.toUpper() : letter.toLower();
    };
    mark(lineCountButton(window, 1), 's');
    mark(lineCountButton(window, 2), 'd');
    mark(lineCountButton(window, 3), 't');
    state += ' ';
    mark(alignmentButton(window, render::Alignment::Left), 'l');
    mark(alignmentButton(window, render::Alignment::Center), 'c');
    mark(alignmentButton(window, render::Alignment::Right), 'r');
    state += ' ';
    for (QLineEdit* box : {captionEdit(window, 1), captionEdit(window, 2)}) {
        const QColor back = box->palette().color(QPalette::Base);
        if (box->isEnabled() && back == QApplication::palette().color(QPalette::Base)) {
            state += 'e';
        } else if (!box->isEnabled() && back == QApplication::palette().color(QPalette::Button)) {
            state += 'd';
        } else {
            state += '?';
        }
    }
    return state;
}

} // namespace

class tst_CaptionState : public QObject
{
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
    void focusMovesOnFromTheChosenButton_data();
    void focusMovesOnFromTheChosenButton();
    void designDecidesTheStates_data();
    void designDecidesTheStates();
    void keystrokeChangesItsLineOnly();
    void textsComeBackWithTheirLines();
    void typingRedrawsWithTheOldCaptionGone();
    void emptyFirstLineKeepsItsSlot();
};

void tst_CaptionState::clicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("redraws");

    QTest::newRow("at start") << QStringList{} << "sDT LcR dd" << 0;
    QTest::newRow("two lines") << QStringList{"double"} << "SdT LcR ed" << 1;
    QTest::newRow("three lines") << QStringList{"triple"} << "SDt LcR ee" << 1;
    QTest::newRow("three then two lines") << QStringList{"triple", "double"} << "SdT LcR ed" << 2;
    QTest::newRow("three then one line") << QStringList{"triple", "single"} << "sDT LcR dd" << 2;
    QTest::newRow("left") << QStringList{"left"} << "sDT lCR dd" << 1;
    QTest::newRow("right") << QStringList{"right"} << "sDT LCr dd" << 1;
    QTest::newRow("right then center") << QStringList{"right", "center"} << "sDT LcR dd" << 2;
    QTest::newRow("alignment keeps the line count") << QStringList{"triple", "left"} << "SDt lCR ee" << 2;
    QTest::newRow("line count keeps the alignment") << QStringList{"right", "double"} << "SdT LCr ed" << 2;
    QTest::newRow("selected line count again: no click")
        << QStringList{"double", "double"} << "SdT LcR ed" << 1;
    QTest::newRow("selected alignment again: no click") << QStringList{"center"} << "sDT LcR dd" << 0;
    QTest::newRow("one line at start: no click") << QStringList{"single"} << "sDT LcR dd" << 0;
}

void tst_CaptionState::clicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, state);
    QFETCH(int, redraws);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    pages(window)->setCurrentPage(2);
    RedrawCounter counter(window);
    for (const QString& name : clicks) {
        click(buttonNamed(window, name));
    }
    QCOMPARE(stateOf(window), state);
    QCOMPARE(counter.count(), redraws);
    // The caption texts are never touched by these buttons.
    QCOMPARE(captionEdit(window, 0)->text(), QStringLiteral("Line 1"));
    QCOMPARE(captionEdit(window, 2)->text(), QStringLiteral("Line 3"));
}

void tst_CaptionState::focusMovesOnFromTheChosenButton_data()
{
    // A clicked button takes the focus and goes off at once; the focus moves
    // along the tab order to the first control that is on at that moment.
    // Line counts are switched from one to three, alignments from right to
    // left, so a neighbor switched on later is passed by. Never into a
    // caption box, though: a key typed next would replace its text.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("focused");
    QTest::newRow("three lines") << QStringList{"triple"} << "alignLeftButton";
    QTest::newRow("three, then two lines") << QStringList{"triple", "double"} << "alignLeftButton";
    QTest::newRow("two, then one line") << QStringList{"double", "single"} << "threeLinesButton";
    QTest::newRow("right") << QStringList{"right"} << "alignCenterButton";
    QTest::newRow("right, then center") << QStringList{"right", "center"} << "alignRightButton";
    QTest::newRow("left, then center") << QStringList{"left", "center"} << "alignRightButton";
}

void tst_CaptionState::focusMovesOnFromTheChosenButton()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, focused);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pages(window)->setCurrentPage(2);
    for (const QString& name : clicks) {
        click(buttonNamed(window, name));
    }
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(captionEdit(window, 0)->text(), QStringLiteral("Line 1"));
}

void tst_CaptionState::designDecidesTheStates_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<render::Alignment>("alignment");
    QTest::addColumn<QString>("state");
    using render::Alignment;
    QTest::newRow("one line, left") << 1 << Alignment::Left << "sDT lCR dd";
    QTest::newRow("one line, center") << 1 << Alignment::Center << "sDT LcR dd";
    QTest::newRow("one line, right") << 1 << Alignment::Right << "sDT LCr dd";
    QTest::newRow("two lines, left") << 2 << Alignment::Left << "SdT lCR ed";
    QTest::newRow("two lines, center") << 2 << Alignment::Center << "SdT LcR ed";
    QTest::newRow("two lines, right") << 2 << Alignment::Right << "SdT LCr ed";
    QTest::newRow("three lines, left") << 3 << Alignment::Left << "SDt lCR ee";
    QTest::newRow("three lines, center") << 3 << Alignment::Center << "SDt LcR ee";
    QTest::newRow("three lines, right") << 3 << Alignment::Right << "SDt LCr ee";
}

void tst_CaptionState::designDecidesTheStates()
{
    QFETCH(int, lineCount);
    QFETCH(render::Alignment, alignment);
    QFETCH(QString, state);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    // From the opposite corner, so every button and box has to change.
    render::ButtonDesign design = window.design();
    design.lineCount = lineCount == 3 ? 1 : 3;
    design.alignment =
        alignment == render::Alignment::Left ? render::Alignment::Right : render::Alignment::Left;
    window.setDesign(design);

    design.lineCount = lineCount;
    design.alignment = alignment;
    design.lines = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    RedrawCounter counter(window);
    window.setDesign(design);

    QCOMPARE(stateOf(window), state);
    QCOMPARE(counter.count(), 1);
    QVERIFY(window.design() == design);
    for (int line = 0; line < 3; ++line) {
        QCOMPARE(captionEdit(window, line)->text(), design.lines.at(line));
    }
}

void tst_CaptionState::keystrokeChangesItsLineOnly()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    pages(window)->setCurrentPage(2);
    click(lineCountButton(window, 3));
    QLineEdit* box = captionEdit(window, 1);
    box->setFocus();
    box->end(false);
    const render::ButtonDesign before = window.design();

    RedrawCounter counter(window);
    QTest::keyClick(box, 'x');

    QCOMPARE(counter.count(), 1);
    render::ButtonDesign expected = before;
    expected.lines[1] = QStringLiteral("Line 2x");
    QVERIFY(window.design() == expected);
}

void tst_CaptionState::textsComeBackWithTheirLines()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    pages(window)->setCurrentPage(2);
    click(lineCountButton(window, 3));
    const QStringList texts{"Alpha", "Beta", "Gamma"};
    for (int line = 0; line < 3; ++line) {
        captionEdit(window, line)->setText(texts[line]);
    }
    const QImage threeLines = preview(window)->image();

    click(lineCountButton(window, 1));
    const QImage oneLine = preview(window)->image();
    QVERIFY(oneLine != threeLines);
    QVERIFY(inkBounds(oneLine).height() * 2 < inkBounds(threeLines).height());

    click(lineCountButton(window, 3));
    for (int line = 0; line < 3; ++line) {
        QCOMPARE(captionEdit(window, line)->text(), texts[line]);
    }
    QCOMPARE(preview(window)->image(), threeLines);
}

void tst_CaptionState::typingRedrawsWithTheOldCaptionGone()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    pages(window)->setCurrentPage(2);
    QLineEdit* box = captionEdit(window, 0);
    box->setFocus();
    box->end(false);
    const QImage before = preview(window)->image();

    RedrawCounter counter(window);
    QTest::keyClicks(box, QStringLiteral("WW"));
    QCOMPARE(counter.count(), 2);
    QCOMPARE(box->text(), QStringLiteral("Line 1WW"));
    QVERIFY(preview(window)->image() != before);
    QVERIFY(inkBounds(preview(window)->image()).width() > inkBounds(before).width());

    // Deleting what was typed gives back the very same pixels: nothing of the
    // longer caption stays behind.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(counter.count(), 4);
    QCOMPARE(preview(window)->image(), before);
}

void tst_CaptionState::emptyFirstLineKeepsItsSlot()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    pages(window)->setCurrentPage(2);
    click(lineCountButton(window, 2));
    const QRect bothLines = inkBounds(preview(window)->image());

    captionEdit(window, 0)->clear();
    const QRect secondOnly = inkBounds(preview(window)->image());
    QVERIFY(!secondOnly.isEmpty());
    // Line 2 still has its top at half the height (15 of 30 pixels) and stays
    // where it was drawn with line 1 above it.
    QVERIFY2(secondOnly.top() >= 15, qPrintable(QString::number(secondOnly.top())));
    QCOMPARE(secondOnly.bottom(), bothLines.bottom());
    QVERIFY(bothLines.top() < 15);
}

QTEST_MAIN(tst_CaptionState)
#include "tst_CaptionState.moc"
