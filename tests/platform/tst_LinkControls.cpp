// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A label or a picture that acts as a link works from the keyboard as well as
// the mouse.

#include "platform/ClickableLabel.h"
#include "platform/ImageBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class tst_LinkControls : public QObject
{
    Q_OBJECT
private slots:
    void keysAndButtons_data();
    void keysAndButtons();
    void tabReachesIt();
};

void tst_LinkControls::keysAndButtons_data()
{
    QTest::addColumn<bool>("picture"); // the logo, else a label
    QTest::addColumn<int>("key");      // 0: a mouse click instead
    QTest::addColumn<int>("button");   // for a mouse click
    QTest::addColumn<int>("clicks");
    for (const bool picture : {false, true}) {
        const char* const kind = picture ? "picture" : "label";
        QTest::addRow("%s, Space", kind) << picture << int(Qt::Key_Space) << 0 << 1;
        QTest::addRow("%s, Return", kind) << picture << int(Qt::Key_Return) << 0 << 1;
        QTest::addRow("%s, Enter", kind) << picture << int(Qt::Key_Enter) << 0 << 1;
        QTest::addRow("%s, a letter", kind) << picture << int(Qt::Key_A) << 0 << 0;
        QTest::addRow("%s, left button", kind) << picture << 0 << int(Qt::LeftButton) << 1;
        QTest::addRow("%s, right button", kind) << picture << 0 << int(Qt::RightButton) << 0;
    }
}

void tst_LinkControls::keysAndButtons()
{
    QFETCH(bool, picture);
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(int, clicks);
    platform::ClickableLabel label(QStringLiteral("Graphics Conversion By"));
    platform::ImageBox logo;
    logo.setImage(QImage(48, 34, QImage::Format_RGB32));
    logo.setFocusPolicy(Qt::StrongFocus);
    QWidget& control = picture ? static_cast<QWidget&>(logo) : label;
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QSignalSpy clicked = picture ? QSignalSpy(&logo, &platform::ImageBox::clicked)
                                 : QSignalSpy(&label, &platform::ClickableLabel::clicked);
    if (key != 0) {
        control.setFocus();
        QTest::keyClick(&control, Qt::Key(key));
    } else {
        QTest::mouseClick(&control, Qt::MouseButton(button));
    }
    QCOMPARE(clicked.count(), clicks);
}

void tst_LinkControls::tabReachesIt()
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

QTEST_MAIN(tst_LinkControls)
#include "tst_LinkControls.moc"
