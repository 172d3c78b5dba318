// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Work given to an object kept on a thread of its own, under a real X server:
// the window goes on painting and running its timers, a real click made
// meanwhile reaches it only once the work is done, and the object lives and
// dies on its own thread.

#include "platform/ThreadOwned.h"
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

// Work handed to an object's own thread, the way the window hands a load.
template <typename Work> auto runOnOwnedObject(Work work) -> decltype(work())
{
    platform::ThreadOwned<int> owned;
    return owned.run([&work](int&) { return work(); });
}

// Notes the thread of each thing done to it, its making and end included.
class ThreadLog
{
public:
    explicit ThreadLog(QList<QThread*>& threads) : m_threads(threads) { note(); }
    ~ThreadLog() { note(); }
    ThreadLog(const ThreadLog&) = delete;
    ThreadLog& operator=(const ThreadLog&) = delete;

    int note()
    {
        m_threads.append(QThread::currentThread());
        return int(m_threads.size());
    }

private:
    QList<QThread*>& m_threads;
};

} // namespace

class tst_ThreadOwned : public QObject
{
    Q_OBJECT
private slots:
    void workRunsOnItsOwnThreadWhileTimersRun();
    void resultsThatOnlyMove();
    void clickWaitsForTheWork();
    void ownedObjectLivesAndDiesOnOneThread();
    void ownedObjectTakesWorkInOrder();
};

void tst_ThreadOwned::workRunsOnItsOwnThreadWhileTimersRun()
{
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QThread* const window = QThread::currentThread();
    const QThread* ranOn = nullptr;
    const int answer = runOnOwnedObject([&] {
        ranOn = QThread::currentThread();
        QThread::msleep(300);
        return 42;
    });
    QCOMPARE(answer, 42);
    QVERIFY(ranOn != window);
    // A loop held up by the work would run the timer once at most, afterwards.
    QVERIFY2(ticks >= 3, qPrintable(QStringLiteral("%1 ticks in 300 ms").arg(ticks)));
}

void tst_ThreadOwned::resultsThatOnlyMove()
{
    // Quick work, likely done before the wait begins, still ends the wait.
    platform::ThreadOwned<int> owned(5);
    const auto ran = owned.run([](int& value) { return std::make_unique<int>(value + 1); });
    QVERIFY(ran != nullptr);
    QCOMPARE(*ran, 6);
    const auto called = owned.call([](int& value) { return std::make_unique<int>(value + 2); });
    QVERIFY(called != nullptr);
    QCOMPARE(*called, 7);
}

void tst_ThreadOwned::clickWaitsForTheWork()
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
    runOnOwnedObject([&] {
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

void tst_ThreadOwned::ownedObjectLivesAndDiesOnOneThread()
{
    QList<QThread*> threads;
    QThread* const window = QThread::currentThread();
    {
        platform::ThreadOwned<ThreadLog> owned(threads);
        QCOMPARE(threads.size(), 1); // made before the holder is ready
        owned.run([](ThreadLog& log) { return log.note(); });
        owned.call([](ThreadLog& log) { return log.note(); });
        owned.post([](ThreadLog& log) { log.note(); });
    }
    // The posted work is done before the object goes, and the object is
    // gone, on its thread, before the holder is.
    QCOMPARE(threads.size(), 5);
    QVERIFY(threads.first() != window);
    for (QThread* const thread : threads) {
        QCOMPARE(thread, threads.first());
    }
}

void tst_ThreadOwned::ownedObjectTakesWorkInOrder()
{
    platform::ThreadOwned<QList<int>> owned;
    owned.post([](QList<int>& done) {
        QThread::msleep(100); // a slow first piece is still done first
        done.append(1);
    });
    owned.post([](QList<int>& done) { done.append(2); });
    QCOMPARE(owned.call([](QList<int>& done) { return done; }), QList<int>({1, 2}));
    owned.post([](QList<int>& done) { done.append(3); });
    QCOMPARE(owned.run([](QList<int>& done) { return done; }), QList<int>({1, 2, 3}));
}

int main(int argc, char** argv)
{
    return testsupport::execUnderXvfb<tst_ThreadOwned>(argc, argv);
}

#include "tst_ThreadOwned.moc"
