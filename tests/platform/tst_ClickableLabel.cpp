// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A label that acts as a link works from the keyboard as well as the mouse.

#include "platform/ClickableLabel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class tst_ClickableLabel : public QObject
{
    Q_OBJECT
private slots:
    void keysAndButtons_data();
    void keysAndButtons();
    void tabReachesIt();
};

void tst_ClickableLabel::keysAndButtons_data()
{
    QTest::addColumn<int>("key");    // 0: a mouse click instead
    QTest::addColumn<int>("button"); // for a mouse click
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0 << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0 << 0;
    QTest::newRow("left button") << 0 << int(Qt::LeftButton) << 1;
    QTest::newRow("right button") << 0 << int(Qt::RightButton) << 0;
}

void tst_ClickableLabel::keysAndButtons()
{
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(int, clicks);
    platform::ClickableLabel label(QStringLiteral("Graphics Conversion By"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &platform::ClickableLabel::clicked);
    if (key != 0) {
        label.setFocus();
        QTest::keyClick(&label, Qt::Key(key));
    } else {
        QTest::mouseClick(&label, Qt::MouseButton(button));
    }
    QCOMPARE(clicked.count(), clicks);
}

void tst_ClickableLabel::tabReachesIt()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* label = new platform::ClickableLabel(QStringLiteral("link"), &window);
    layout->addWidget(before);
    layout->addWidget(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(label->hasFocus());
}

QTEST_MAIN(tst_ClickableLabel)
#include "tst_ClickableLabel.moc"
