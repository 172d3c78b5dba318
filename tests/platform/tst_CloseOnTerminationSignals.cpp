// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A termination signal that arrives while a handler waits in a modal dialog:
// the dialog closes, the handler runs to its end without waiting on anything
// it still shows, every window closes and the event loop ends. A signal that
// was ignored before (nohup) stays ignored.

#include "platform/CloseOnTerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <csignal>

class tst_CloseOnTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void closesDialogsThenWindows_data();
    void closesDialogsThenWindows();
    void aSignalIgnoredBeforeStaysIgnored();
};

void tst_CloseOnTerminationSignals::closesDialogsThenWindows_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGQUIT") << SIGQUIT;
}

void tst_CloseOnTerminationSignals::closesDialogsThenWindows()
{
    QFETCH(int, signal);
    const platform::CloseOnTerminationSignals closeOnSignals;
    QWidget window;
    window.show();
    bool handlerEnded = false;
    bool hung = false;
    // A handler's modal dialog, the signal while it is up, then a second
    // dialog the handler would show afterwards: nobody answers that one.
    QTimer::singleShot(0, &window, [&] {
        QDialog dialog(&window);
        QTimer::singleShot(100, [signal] { ::raise(signal); });
        dialog.exec();
        QDialog after(&window);
        after.exec();
        handlerEnded = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(10000);

    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!hung);
    QVERIFY(handlerEnded);
    QVERIFY(!window.isVisible());
}

void tst_CloseOnTerminationSignals::aSignalIgnoredBeforeStaysIgnored()
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous
    {
    };
    QCOMPARE(sigaction(SIGHUP, &ignore, &previous), 0);
    {
        const platform::CloseOnTerminationSignals closeOnSignals;
        QWidget window;
        window.show();
        ::raise(SIGHUP);
        QTest::qWait(200);
        QVERIFY(window.isVisible());
    }
    struct sigaction after
    {
    };
    sigaction(SIGHUP, &previous, &after);
    QVERIFY(after.sa_handler == SIG_IGN); // and given back as it was
}

QTEST_MAIN(tst_CloseOnTerminationSignals)
#include "tst_CloseOnTerminationSignals.moc"
