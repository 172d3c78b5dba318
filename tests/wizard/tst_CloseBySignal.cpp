// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The real program in a real X server, with a private session bus, ended by
// its close box and by each termination signal: every way ends as the close
// box does (status 0) and leaves HOME and the temporary folder empty, though
// the program had made its private folder there; also where the session
// gives no runtime folder, for which Qt would make one in the temporary folder.

#include "tests/support/FileCheck.h"
#include "tests/support/SessionBus.h"
#include "tests/support/X11Tools.h"
#include "tests/support/XvfbServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class tst_CloseBySignal : public QObject
{
    Q_OBJECT
private slots:
    void endsAsTheCloseBoxDoes_data();
    void endsAsTheCloseBoxDoes();
};

void tst_CloseBySignal::endsAsTheCloseBoxDoes_data()
{
    QTest::addColumn<int>("signal");         // 0: the close box
    QTest::addColumn<bool>("runtimeFolder"); // whether XDG_RUNTIME_DIR is given
    QTest::newRow("close box") << 0 << true;
    QTest::newRow("SIGTERM") << SIGTERM << true;
    QTest::newRow("SIGINT") << SIGINT << true;
    QTest::newRow("SIGHUP") << SIGHUP << true;
    QTest::newRow("SIGQUIT") << SIGQUIT << true;
    QTest::newRow("close box, no runtime folder") << 0 << false;
    QTest::newRow("SIGTERM, no runtime folder") << SIGTERM << false;
}

void tst_CloseBySignal::endsAsTheCloseBoxDoes()
{
    QFETCH(int, signal);
    QFETCH(bool, runtimeFolder);
    for (const char* tool : {"Xvfb", "xdotool", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1StringView(tool)).isEmpty()) {
            QSKIP(qPrintable(
                QStringLiteral("%1 is not installed (scripts/setup --with-test-tools)").arg(tool)));
        }
    }
    const testsupport::XvfbServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb gave no display number");
    const testsupport::SessionBus bus;
    QVERIFY2(!bus.address().isEmpty(), "dbus-daemon gave no address");

    QTemporaryDir scratch;
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString temp = scratch.filePath(QStringLiteral("tmp"));
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(temp) && QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    if (runtimeFolder) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    } else {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        environment.remove(QLatin1StringView(variable));
    }
    bus.addTo(environment);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/quorvelle"), {});
    QVERIFY(program.waitForStarted(5000));
    const QString window = testsupport::visibleWindow(environment, QStringLiteral("^Quorvelle$"));
    QVERIFY2(!window.isEmpty(), "the window did not appear");
    // What must go: the folder the program keeps Qt's dialog history in.
    QVERIFY2(!testsupport::entriesBelow(temp).isEmpty(), "the program made nothing in its temporary folder");

    if (signal == 0) {
        QProcess close;
        close.setProcessEnvironment(environment);
        close.start(QCoreApplication::applicationDirPath() + QStringLiteral("/closeWindow"), {window});
        QVERIFY(close.waitForFinished(10000) && close.exitCode() == 0);
    } else {
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    }
    const bool ended = program.waitForFinished(15000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QStringList underHome = testsupport::entriesBelow(home);
    QVERIFY2(underHome.isEmpty(), qPrintable(underHome.join(' ')));
    const QStringList underTemp = testsupport::entriesBelow(temp);
    QVERIFY2(underTemp.isEmpty(), qPrintable(underTemp.join(' ')));
}

QTEST_GUILESS_MAIN(tst_CloseBySignal)
#include "tst_CloseBySignal.moc"
