// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Moving between the pages: every way from every page, one redraw per change,
// the navigation buttons each page offers, and a second change made while the
// first is still painting.

#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "tests/support/ListEntries.h"
#include "tests/wizard/Wizard.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace wizardtest;

class tst_PageFlow : public QObject
{
    Q_OBJECT
private slots:
    void pageChange_data();
    void pageChange();
    void keyboardPageChange_data();
    void keyboardPageChange();
    void navigationButtonsOfEachPage_data();
    void navigationButtonsOfEachPage();
    void secondChangeDuringFirstIsHandledInside();
    void enterPressesTheFocusedButton();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void pagesAreMadeWhenFirstShown();
    void tabGoesFromThePageToThePreview_data();
    void tabGoesFromThePageToThePreview();
};

void tst_PageFlow::pageChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("to");

    const QStringList names{"Start", "Style", "Caption", "Font", "Save"};
    QTest::newRow("Start: \"Start\"") << 0 << "next" << 1;
    for (int page = 1; page <= 3; ++page) {
        QTest::addRow("%s: Next", qPrintable(names[page])) << page << "next" << page + 1;
    }
    for (int page = 1; page <= 4; ++page) {
        QTest::addRow("%s: Previous", qPrintable(names[page])) << page << "previous" << page - 1;
    }
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            if (from != to) {
                QTest::addRow("%s: header %s", qPrintable(names[from]), qPrintable(names[to]))
                    << from << QStringLiteral("header %1").arg(to) << to;
            }
        }
    }
}

void tst_PageFlow::pageChange()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, to);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    const QPoint previewFrame = part(window, QStringLiteral("previewFrame"))->pos();
    pages(window)->setCurrentPage(from);
    QCOMPARE(pages(window)->currentPage(), from);
    const QImage before = preview(window)->image();

    RedrawCounter redraws(window);
    if (action == "next") {
        click(nextButton(window, from));
    } else if (action == "previous") {
        click(previousButton(window, from));
    } else {
        clickHeader(window, action.section(' ', 1).toInt());
    }

    QCOMPARE(pages(window)->currentPage(), to);
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(redraws.pagesSeen(), QList<int>{to});
    for (int page = 0; page < pages(window)->pageCount(); ++page) {
        QCOMPARE(pages(window)->page(page)->isVisible(), page == to);
    }
    // The preview stands where it stood and shows the same design.
    QVERIFY(part(window, QStringLiteral("previewFrame"))->isVisible());
    QCOMPARE(part(window, QStringLiteral("previewFrame"))->pos(), previewFrame);
    QCOMPARE(preview(window)->image(), before);
    QVERIFY(preview(window)->image() != window.design().background);
}

void tst_PageFlow::keyboardPageChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("to");
    QTest::newRow("Ctrl+Tab on Start") << 0 << false << 1;
    QTest::newRow("Ctrl+Tab on Font") << 3 << false << 4;
    QTest::newRow("Ctrl+Tab on Save wraps to Start") << 4 << false << 0;
    QTest::newRow("Ctrl+Shift+Tab on Caption") << 2 << true << 1;
    QTest::newRow("Ctrl+Shift+Tab on Start wraps to Save") << 0 << true << 4;
}

void tst_PageFlow::keyboardPageChange()
{
    QFETCH(int, from);
    QFETCH(bool, backwards);
    QFETCH(int, to);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pages(window)->setCurrentPage(from);

    RedrawCounter redraws(window);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, Qt::Key_Tab,
                    backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);

    QCOMPARE(pages(window)->currentPage(), to);
    QCOMPARE(redraws.count(), 1);
}

void tst_PageFlow::navigationButtonsOfEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("nextText"); // empty: no forward button
    QTest::addColumn<bool>("previousShown");
    QTest::newRow("Start") << 0 << "Start" << false;
    QTest::newRow("Style") << 1 << "Next" << true;
    QTest::newRow("Caption") << 2 << "Next" << true;
    QTest::newRow("Font") << 3 << "Next" << true;
    QTest::newRow("Save") << 4 << "" << true;
}

void tst_PageFlow::navigationButtonsOfEachPage()
{
    QFETCH(int, page);
    QFETCH(QString, nextText);
    QFETCH(bool, previousShown);

    StartedWizard wizard;
    MainWindow& window = wizard.window();
    pages(window)->setCurrentPage(page);

    QPushButton* forward = nextButton(window, page);
    if (nextText.isEmpty()) {
        QCOMPARE(forward, nullptr);
    } else {
        QVERIFY(forward != nullptr);
        QCOMPARE(forward->text(), nextText);
        QVERIFY(forward->isVisible());
        QCOMPARE(forward->geometry(), QRect(232, 296, 69, 25));
    }
    QPushButton* back = previousButton(window, page);
    QCOMPARE(back->text(), QStringLiteral("Previous"));
    QCOMPARE(back->isVisible(), previousShown);
    QCOMPARE(back->isEnabled(), previousShown);
    QCOMPARE(back->geometry(), QRect(8, 296, 69, 25));

    // A hidden, disabled back button on Start cannot be clicked into page -1.
    RedrawCounter redraws(window);
    click(back);
    QCOMPARE(pages(window)->currentPage(), previousShown ? page - 1 : page);
    QCOMPARE(redraws.count(), previousShown ? 1 : 0);
}

void tst_PageFlow::secondChangeDuringFirstIsHandledInside()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    RedrawCounter redraws(window);

    // Queued before the first click: the user's quick second click on the
    // Style page's "Next", waiting while "Start" is handled.
    bool secondRanInsideFirst = false;
    QTimer::singleShot(0, &window, [&] {
        secondRanInsideFirst = pages(window)->currentPage() == 1 && redraws.count() == 0;
        click(nextButton(window, 1));
    });
    window.nextPage();

    QVERIFY(secondRanInsideFirst);
    QCOMPARE(pages(window)->currentPage(), 2);
    // The inner change redraws, then the outer one once more, both on Caption.
    QCOMPARE(redraws.pagesSeen(), (QList<int>{2, 2}));
    QVERIFY(preview(window)->image() != window.design().background);
}

void tst_PageFlow::enterPressesTheFocusedButton()
{
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), nextButton(window, 0));

    // Enter walks on: each turn of the page gives the new page's first control
    // the focus, so Tab to its forward button and Enter again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(pages(window)->currentPage(), 1);
    QCOMPARE(QApplication::focusWidget(), setList(window));
    nextButton(window, 1)->setFocus();
    QTest::keyClick(nextButton(window, 1), Qt::Key_Enter);
    QCOMPARE(pages(window)->currentPage(), 2);
    QCOMPARE(QApplication::focusWidget(), lineCountButton(window, 2)); // one line, selected, is disabled
}

void tst_PageFlow::tabReachesEveryControl_data()
{
    QTest::addColumn<int>("page");
    for (const auto& [page, name] :
         {std::pair{0, "Start"}, {1, "Style"}, {2, "Caption"}, {3, "Font"}, {4, "Save"}}) {
        QTest::newRow(name) << page;
    }
}

void tst_PageFlow::tabReachesEveryControl()
{
    QFETCH(int, page);
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pages(window)->setCurrentPage(page);

    // Everything on screen that Tab may stop at: the page's controls, the
    // headers, the preview and, on the Save page, the converter credit.
    QSet<QWidget*> expected;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->focusProxy() == nullptr) {
            expected.insert(widget);
        }
    }
    QVERIFY(expected.contains(preview(window)));
    if (page == 4) {
        for (const char* credit : {"converterCredit", "converterName", "converterLogo"}) {
            QVERIFY2(expected.contains(window.findChild<QWidget*>(QLatin1StringView(credit))), credit);
        }
    }

    QSet<QWidget*> reached;
    for (int press = 0; press < 2 * expected.size() + 2; ++press) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        reached.insert(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QStringList missed;
    for (QWidget* widget : expected - reached) {
        missed.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                     : widget->objectName());
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
}

void tst_PageFlow::pagesAreMadeWhenFirstShown()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("Black"), AppFolder::solid(40, 20, Qt::black));
    app.addStyle(QStringLiteral("alpha"), QStringLiteral("Blue"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("alpha"), QStringLiteral("Red"), AppFolder::solid(90, 30, Qt::red));
    MainWindow window(app.path());
    window.start();

    // Only Start is made: the other pages hold nothing yet.
    for (int page = 1; page < pages(window)->pageCount(); ++page) {
        QVERIFY(pages(window)->page(page)->findChildren<QWidget*>().isEmpty());
    }
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("captionEdit1")), nullptr);

    // What changes meanwhile, each page shows once it is made.
    window.session().chooseStyle(1);
    window.setLineCount(3);
    window.setAlignment(render::Alignment::Right);
    window.setCaptionLine(1, QStringLiteral("Second"));
    RedrawCounter redraws(window);

    clickHeader(window, 1);
    QCOMPARE(entries(*window.findChild<platform::SortedComboBox*>(QStringLiteral("setList"))),
             (QStringList{"alpha", "Beta"}));
    QCOMPARE(window.findChild<platform::SortedComboBox*>(QStringLiteral("setList"))->currentText(),
             QStringLiteral("alpha"));
    auto* styles = window.findChild<platform::FileListBox*>(QStringLiteral("styleList"));
    QCOMPARE(entries(*styles), (QStringList{"Blue", "Red"}));
    QCOMPARE(styles->selectedIndex(), 1);
    QCOMPARE(window.session().chosenStyle(), 1);
    QVERIFY(pages(window)->page(2)->findChildren<QWidget*>().isEmpty());

    window.nextPage();
    auto* second = window.findChild<QLineEdit*>(QStringLiteral("captionEdit2"));
    QVERIFY(second != nullptr && second->isVisible());
    QCOMPARE(second->text(), QStringLiteral("Second"));
    QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("captionEdit3"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("threeLinesButton"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("alignRightButton"))->isEnabled());
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("alignLeftButton"))->isEnabled());

    // Making a page redraws nothing of its own: one redraw a page change.
    QCOMPARE(redraws.count(), 2);
    // Its ways back and on work as the first page's do.
    click(previousButton(window, 2));
    QCOMPARE(pages(window)->currentPage(), 1);
    click(nextButton(window, 1));
    click(nextButton(window, 2));
    QCOMPARE(pages(window)->currentPage(), 3);
}

void tst_PageFlow::tabGoesFromThePageToThePreview_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("last"); // the page's last control in Tab order
    QTest::newRow("Start") << 0 << "nextButton";
    QTest::newRow("Style") << 1 << "nextButton";
    QTest::newRow("Caption") << 2 << "nextButton";
    QTest::newRow("Font") << 3 << "nextButton";
    QTest::newRow("Save") << 4 << "converterLogo";
}

void tst_PageFlow::tabGoesFromThePageToThePreview()
{
    QFETCH(int, page);
    QFETCH(QString, last);
    StartedWizard wizard;
    MainWindow& window = wizard.window();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A page made late, after another made late too.
    pages(window)->setCurrentPage(page == 4 ? 3 : 4);
    pages(window)->setCurrentPage(page);

    QWidget* control = part(*pages(window)->page(page), last);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), preview(window));
    QTest::keyClick(preview(window), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control);
}

QTEST_MAIN(tst_PageFlow)
#include "tst_PageFlow.moc"
