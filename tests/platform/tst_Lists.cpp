// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The style list (its entries and selection events) and the set list
// (sorted, an editable field that changes nothing).

#include "platform/FileListBox.h"
#include "platform/SortedComboBox.h"
#include "tests/support/ListEntries.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using testsupport::entries;

class tst_Lists : public QObject
{
    Q_OBJECT
private slots:
    void emptyListSelectsNothing();
    void showsWholeRowsOnly_data();
    void showsWholeRowsOnly();
    void selectionEvents();
    void userClickEmitsOnce();
    void shownSelectionIsSilent();
    void comboKeepsOrder_data();
    void comboKeepsOrder();
    void comboFieldAndChoices();
};

void tst_Lists::emptyListSelectsNothing()
{
    platform::FileListBox list;
    list.setFolder(QStringLiteral("/an/empty/set"), {});
    QCOMPARE(list.count(), 0);
    QSignalSpy emitted(&list, &platform::FileListBox::selectedIndexChanged);
    list.setSelected(0, true);
    QCOMPARE(emitted.count(), 0);
}

void tst_Lists::showsWholeRowsOnly_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("height"); // as placed
    QTest::newRow("the window's font, the style list's height") << 8.25 << 84;
    QTest::newRow("a larger font") << 12.0 << 84;
    QTest::newRow("a taller box") << 8.25 << 200;
}

void tst_Lists::showsWholeRowsOnly()
{
    QFETCH(qreal, points);
    QFETCH(int, height);
    QStringList names;
    for (int i = 0; i < 30; ++i) {
        names.append(QStringLiteral("Style%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    QWidget window;
    window.resize(400, 400);
    platform::FileListBox list(&window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    list.setFont(font);
    list.setGeometry(10, 10, 269, height);
    list.setFolder(QStringLiteral("/a/set"), names);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const int row = list.visualItemRect(list.item(0)).height();
    QVERIFY(row > 0);
    QCOMPARE(list.viewport()->height() % row, 0);
    QVERIFY(list.height() <= height && list.height() > height - row);
    // The lowest row that shows at all shows whole.
    const QModelIndex lowest = list.indexAt(QPoint(2, list.viewport()->height() - 1));
    QVERIFY(lowest.isValid());
    QVERIFY(list.visualRect(lowest).bottom() <= list.viewport()->height() - 1);
    QVERIFY(list.visualRect(lowest.siblingAtRow(lowest.row() + 1)).top() >= list.viewport()->height());
}

void tst_Lists::selectionEvents()
{
    const QString folder = QStringLiteral("/a/set");
    const QStringList names{"A", "B", "C"};
    platform::FileListBox list;
    list.setFolder(folder, names);
    QCOMPARE(entries(list), names);
    QCOMPARE(list.folder(), folder);
    QSignalSpy emitted(&list, &platform::FileListBox::selectedIndexChanged);

    list.setSelected(0, true);
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(list.selectedIndex(), 0);

    list.setSelected(0, true); // the selected entry again: nothing
    QCOMPARE(emitted.count(), 1);

    list.setSelected(2, true);
    QCOMPARE(emitted.count(), 2);
    QVERIFY(!list.isSelected(0));
    QVERIFY(list.isSelected(2));

    list.setSelected(0, false); // clearing an entry that is not selected: nothing
    QCOMPARE(emitted.count(), 2);
    list.setSelected(2, false); // clearing the selected one emits
    QCOMPARE(emitted.count(), 3);
    QCOMPARE(list.selectedIndex(), -1);

    list.setSelected(1, true);
    QCOMPARE(emitted.count(), 4);
    list.setFolder(folder, names); // showing the folder again leaves nothing selected, silently
    QCOMPARE(emitted.count(), 4);
    QCOMPARE(list.selectedIndex(), -1);
    list.setSelected(1, true); // and the same entry emits again afterwards
    QCOMPARE(emitted.count(), 5);
}

// A view showing a choice made elsewhere: the selection and the index follow,
// nothing is emitted, and the user's next pick of another entry is told.
void tst_Lists::shownSelectionIsSilent()
{
    platform::FileListBox list;
    list.setFolder(QStringLiteral("/a/set"), {"A", "B", "C"});
    QSignalSpy emitted(&list, &platform::FileListBox::selectedIndexChanged);

    list.showSelected(1);
    QCOMPARE(list.selectedIndex(), 1);
    QVERIFY(list.isSelected(1));
    list.showSelected(-1);
    QCOMPARE(list.selectedIndex(), -1);
    QVERIFY(!list.isSelected(1));
    list.showSelected(7); // no such entry: none
    QCOMPARE(list.selectedIndex(), -1);
    list.showSelected(2);
    QCOMPARE(emitted.count(), 0);

    list.setSelected(2, true); // the entry shown: nothing new
    QCOMPARE(emitted.count(), 0);
    list.setSelected(0, true);
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(list.selectedIndex(), 0);
}

void tst_Lists::userClickEmitsOnce()
{
    platform::FileListBox list;
    list.resize(200, 100);
    list.setFolder(QStringLiteral("/a/set"), {"A", "B"});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy emitted(&list, &platform::FileListBox::selectedIndexChanged);

    const QRect second = list.visualItemRect(list.item(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(list.selectedIndex(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(emitted.count(), 1);
    QTest::keyClick(list.viewport(), Qt::Key_Up);
    QCOMPARE(emitted.count(), 2);
    QCOMPARE(list.selectedIndex(), 0);
}

void tst_Lists::comboKeepsOrder_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("reverse order") << QStringList{"Wood", "Aqua"} << QStringList{"Aqua", "Wood"};
    QTest::newRow("case ignored") << QStringList{"beta", "Alpha", "gamma", "Delta"}
                                  << QStringList{"Alpha", "beta", "Delta", "gamma"};
    QTest::newRow("names kept as given") << QStringList{"  Spaced", "Quorvelle Texture Styles", "aqua"}
                                         << QStringList{"  Spaced", "aqua", "Quorvelle Texture Styles"};
}

void tst_Lists::comboKeepsOrder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    platform::SortedComboBox combo;
    for (const QString& name : added) {
        combo.addEntry(name);
    }
    QCOMPARE(entries(combo), listed);
}

void tst_Lists::comboFieldAndChoices()
{
    platform::SortedComboBox combo;
    for (const char* name : {"Wood", "Aqua", "Metal"}) {
        combo.addEntry(QString::fromLatin1(name));
    }
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy chosen(&combo, &platform::SortedComboBox::chosen);

    combo.setEditText(combo.itemText(0));
    QCOMPARE(combo.currentText(), QStringLiteral("Aqua"));
    QCOMPARE(chosen.count(), 0);

    // Typing another entry's full name chooses nothing, whether Enter or
    // leaving the field ends the edit.
    combo.setCurrentIndex(0);
    QLineEdit* field = combo.lineEdit();
    for (const bool enter : {true, false}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Wood"));
        enter ? QTest::keyClick(field, Qt::Key_Return) : field->clearFocus();
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(combo.currentText(), QStringLiteral("Wood"));
    }
    QCOMPARE(entries(combo), (QStringList{"Aqua", "Metal", "Wood"}));

    // The keyboard's arrow keys choose, as the mouse does, typed text or not.
    combo.setCurrentIndex(0);
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Metal"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Aq"));
    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(combo.currentText(), QStringLiteral("Aqua"));
}

QTEST_MAIN(tst_Lists)
#include "tst_Lists.moc"
