// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Work aside from the window's thread, under a real X server: the window
// goes on painting and running its timers, and a real click made meanwhile
// reaches it only once the work is done.

#include "platform/WorkAside.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

namespace {

// Notes when the first press reaches it.
class Target : public QWidget
{
public:
    std::function<void()> pressed;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (pressed) {
            pressed();
        }
    }
};

} // namespace

class tst_WorkAside : public QObject
{
    Q_OBJECT
private slots:
    void workRunsOnItsOwnThreadWhileTimersRun();
    void resultsThatOnlyMove();
    void clickWaitsForTheWork();
};

void tst_WorkAside::workRunsOnItsOwnThreadWhileTimersRun()
{
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QThread* const window = QThread::currentThread();
    const QThread* ranOn = nullptr;
    const int answer = platform::runAside([&] {
        ranOn = QThread::currentThread();
        QThread::msleep(300);
        return 42;
    });
    QCOMPARE(answer, 42);
    QVERIFY(ranOn != window);
    // A loop held up by the work would run the timer once at most, afterwards.
    QVERIFY2(ticks >= 3, qPrintable(QStringLiteral("%1 ticks in 300 ms").arg(ticks)));
}

void tst_WorkAside::resultsThatOnlyMove()
{
    // Quick work, likely done before the wait begins, still ends the wait.
    const std::unique_ptr<int> result = platform::runAside([] { return std::make_unique<int>(7); });
    QVERIFY(result != nullptr);
    QCOMPARE(*result, 7);
}

void tst_WorkAside::clickWaitsForTheWork()
{
    Target target;
    target.resize(200, 100);
    target.move(0, 0);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));

    std::atomic<bool> workDone = false;
    bool returned = false;
    bool pressedDuringWork = false;
    bool pressed = false;
    target.pressed = [&] {
        pressed = true;
        pressedDuringWork = !returned;
    };
    const QPoint centre = target.mapToGlobal(target.rect().center());
    platform::runAside([&] {
        // A user's click, through the X server, while the work goes on.
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(centre.x()),
                           QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(300);
        workDone = true;
        return 0;
    });
    returned = true;
    QTRY_VERIFY2(pressed, "the click never arrived");
    QVERIFY2(!pressedDuringWork, "the click was handled while the work ran");
    QVERIFY(workDone);
}

int main(int argc, char** argv)
{
    return testsupport::execUnderXvfb<tst_WorkAside>(argc, argv);
}

#include "tst_WorkAside.moc"
