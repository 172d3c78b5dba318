// The line-count and alignment buttons and the caption boxes: the states each
// click leaves, texts kept across line counts, and the preview following
// every keystroke.

#include "platform/PictureBox.h"
#include "platform/SystemColors.h"
#include "tests/wizard/Wizard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace wizardtest;

namespace {

QPushButton* buttonNamed(frmMain& form, const QString& name)
{
    const QMap<QString, QPushButton*> buttons{{"single", form.cmdSingle},      {"double", form.cmdDouble},
                                              {"triple", form.cmdTriple},      {"left", form.cmdLeftAlign},
                                              {"center", form.cmdCenterAlign}, {"right", form.cmdRightAlign}};
    return buttons.value(name);
}

// "SDT LCR" as enabled (upper case) or disabled (lower case), then boxes 2
// and 3: "e" enabled on the window background, "d" disabled on button face.
QString stateOf(frmMain& form)
{
    QString state;
    const auto mark = [&state](QWidget* widget, QChar letter) {
        state += widget->isEnabled() ? letter.toUpper() : letter.toLower();
    };
    mark(form.cmdSingle, 's');
    mark(form.cmdDouble, 'd');
    mark(form.cmdTriple, 't');
    state += ' ';
    mark(form.cmdLeftAlign, 'l');
    mark(form.cmdCenterAlign, 'c');
    mark(form.cmdRightAlign, 'r');
    state += ' ';
    for (QLineEdit* box : {form.txtCaption[1], form.txtCaption[2]}) {
        const QColor back = box->palette().color(QPalette::Base);
        if (box->isEnabled() && back == platform::systemColor(platform::SystemColor::Window)) {
            state += 'e';
        } else if (!box->isEnabled() && back == platform::systemColor(platform::SystemColor::ButtonFace)) {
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
    QTest::newRow("right then centre") << QStringList{"right", "center"} << "sDT LcR dd" << 2;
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
    frmMain& form = wizard.form();
    form.tabMain->setTab(2);
    RedrawCounter counter(form);
    for (const QString& name : clicks) {
        click(buttonNamed(form, name));
    }
    QCOMPARE(stateOf(form), state);
    QCOMPARE(counter.count(), redraws);
    // The caption texts are never touched by these buttons.
    QCOMPARE(form.txtCaption[0]->text(), QStringLiteral("Line 1"));
    QCOMPARE(form.txtCaption[2]->text(), QStringLiteral("Line 3"));
}

void tst_CaptionState::textsComeBackWithTheirLines()
{
    StartedWizard wizard;
    frmMain& form = wizard.form();
    form.tabMain->setTab(2);
    click(form.cmdTriple);
    const QStringList texts{"Alpha", "Beta", "Gamma"};
    for (int line = 0; line < 3; ++line) {
        form.txtCaption[line]->setText(texts[line]);
    }
    const QImage threeLines = form.picButton->image();

    click(form.cmdSingle);
    const QImage oneLine = form.picButton->image();
    QVERIFY(oneLine != threeLines);
    QVERIFY(inkBounds(oneLine).height() * 2 < inkBounds(threeLines).height());

    click(form.cmdTriple);
    for (int line = 0; line < 3; ++line) {
        QCOMPARE(form.txtCaption[line]->text(), texts[line]);
    }
    QCOMPARE(form.picButton->image(), threeLines);
}

void tst_CaptionState::typingRedrawsWithTheOldCaptionGone()
{
    StartedWizard wizard;
    frmMain& form = wizard.form();
    form.tabMain->setTab(2);
    QLineEdit* box = form.txtCaption[0];
    box->setFocus();
    box->end(false);
    const QImage before = form.picButton->image();

    RedrawCounter counter(form);
    QTest::keyClicks(box, QStringLiteral("WW"));
    QCOMPARE(counter.count(), 2);
    QCOMPARE(box->text(), QStringLiteral("Line 1WW"));
    QVERIFY(form.picButton->image() != before);
    QVERIFY(inkBounds(form.picButton->image()).width() > inkBounds(before).width());

    // Deleting what was typed gives back the very same pixels: nothing of the
    // longer caption stays behind.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(counter.count(), 4);
    QCOMPARE(form.picButton->image(), before);
}

void tst_CaptionState::emptyFirstLineKeepsItsSlot()
{
    StartedWizard wizard;
    frmMain& form = wizard.form();
    form.tabMain->setTab(2);
    click(form.cmdDouble);
    const QRect bothLines = inkBounds(form.picButton->image());

    form.txtCaption[0]->clear();
    const QRect secondOnly = inkBounds(form.picButton->image());
    QVERIFY(!secondOnly.isEmpty());
    // Line 2 still has its top at half the height (15 of 30 pixels) and stays
    // where it was drawn with line 1 above it.
    QVERIFY2(secondOnly.top() >= 15, qPrintable(QString::number(secondOnly.top())));
    QCOMPARE(secondOnly.bottom(), bothLines.bottom());
    QVERIFY(bothLines.top() < 15);
}

QTEST_MAIN(tst_CaptionState)
#include "tst_CaptionState.moc"
