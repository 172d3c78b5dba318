// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Which windowing system the program picks, and what it says when there is
// none: the rules on their own, then the real program started with no
// display, an unreachable one, an X server and a Wayland compositor.

#include "platform/DisplayCheck.h"
#include "tests/support/WestonServer.h"
#include "tests/support/XvfbServer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <xcb/xcb.h>

namespace {

struct Surroundings
{
    bool x11;
    bool wayland;
    bool waylandPlugin;
};

// The program from the application folder, with every display variable
// removed and an empty runtime folder, so nothing of the caller's leaks in.
class ProgramRun
{
public:
    ProgramRun()
    {
        m_environment.remove(QStringLiteral("DISPLAY"));
        m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_environment.remove(QStringLiteral("WAYLAND_SOCKET"));
        m_environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        m_environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    QProcessEnvironment& environment() { return m_environment; }

    void start(const QStringList& arguments = {})
    {
        m_process.setProcessEnvironment(m_environment);
        m_process.start(qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/quorvelle"), arguments);
    }
    // Whether the program is still up after a while: it found its display.
    bool staysUp()
    {
        return m_process.waitForStarted(5000) && !m_process.waitForFinished(2000) &&
               m_process.state() == QProcess::Running;
    }
    QProcess& process() { return m_process; }

private:
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
};

} // namespace

Q_DECLARE_METATYPE(Surroundings)

class tst_DisplayCheck : public QObject
{
    Q_OBJECT
private slots:
    void choosesPlatform_data();
    void choosesPlatform();
    void saysThereIsNoDisplay_data();
    void saysThereIsNoDisplay();
    void offscreenStillWorks();
    void startsOnAnXServer();
    void probeKeepsTheXServerFromResetting();
    void startsNativelyOnWayland();
};

void tst_DisplayCheck::choosesPlatform_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<Surroundings>("surroundings");
    QTest::addColumn<QByteArray>("chosen");

    QTest::newRow("X11 session") << QByteArray() << Surroundings{true, false, false} << QByteArray("xcb");
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << Surroundings{true, true, true} << QByteArray("wayland;xcb");
    QTest::newRow("Wayland, no X") << QByteArray() << Surroundings{false, true, true}
                                   << QByteArray("wayland;xcb");
    QTest::newRow("Wayland without Qt's plugin falls back to XWayland")
        << QByteArray() << Surroundings{true, true, false} << QByteArray("xcb");
    QTest::newRow("Wayland without plugin nor X")
        << QByteArray() << Surroundings{false, true, false} << QByteArray();
    QTest::newRow("nothing") << QByteArray() << Surroundings{false, false, true} << QByteArray();
    QTest::newRow("offscreen needs no display")
        << QByteArray("offscreen") << Surroundings{false, false, false} << QByteArray("offscreen");
    QTest::newRow("xcb asked, X unreachable")
        << QByteArray("xcb") << Surroundings{false, true, true} << QByteArray();
    QTest::newRow("wayland asked, no compositor")
        << QByteArray("wayland") << Surroundings{true, false, true} << QByteArray();
    QTest::newRow("wayland-egl asked")
        << QByteArray("wayland-egl") << Surroundings{false, true, true} << QByteArray("wayland-egl");
    QTest::newRow("list, second entry works")
        << QByteArray("wayland;xcb") << Surroundings{true, false, false} << QByteArray("wayland;xcb");
    QTest::newRow("list, none works")
        << QByteArray("wayland; xcb") << Surroundings{false, false, true} << QByteArray();
}

void tst_DisplayCheck::choosesPlatform()
{
    QFETCH(QByteArray, requested);
    QFETCH(Surroundings, surroundings);
    QFETCH(QByteArray, chosen);

    const platform::DisplayProbes probes{
        .x11Reachable = [&] { return surroundings.x11; },
        .waylandReachable = [&] { return surroundings.wayland; },
        .waylandPluginInstalled = [&] { return surroundings.waylandPlugin; },
    };
    QCOMPARE(platform::choosePlatform(requested, probes), chosen);
}

void tst_DisplayCheck::saysThereIsNoDisplay_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no display variables") << QStringList() << QStringList();
    QTest::newRow("DISPLAY with no server") << QStringList{QStringLiteral("DISPLAY=:65000")} << QStringList();
    QTest::newRow("xcb asked, DISPLAY with no server")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:65000")}
        << QStringList();
    QTest::newRow("WAYLAND_DISPLAY with no compositor")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-missing")} << QStringList();
    QTest::newRow("wayland asked, no compositor")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << QStringList();
    QTest::newRow("-platform xcb wins over the environment")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")};
}

void tst_DisplayCheck::saysThereIsNoDisplay()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    ProgramRun run;
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        run.environment().insert(variable.left(equals), variable.mid(equals + 1));
    }
    run.start(arguments);

    QVERIFY(run.process().waitForFinished(10000));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 1);
    QCOMPARE(run.process().readAllStandardError(), QByteArray(platform::noDisplayMessage) + '\n');
    QCOMPARE(run.process().readAllStandardOutput(), QByteArray());
}

void tst_DisplayCheck::offscreenStillWorks()
{
    ProgramRun run;
    run.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.start();
    QVERIFY(run.staysUp());
}

// A bare server, as xvfb-run gives, with no client but the program.
void tst_DisplayCheck::startsOnAnXServer()
{
    const testsupport::XvfbServer server(QStringLiteral("640x480x24"),
                                         testsupport::XvfbServer::WhenIdle::Reset);
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    ProgramRun run;
    run.environment().insert(QStringLiteral("DISPLAY"), server.display());
    run.start();
    QVERIFY(run.staysUp());
}

// The check's connection must not be the last client to leave before Qt
// connects: the server would reset, and a connection made during the reset
// is refused (a few in a hundred when nothing holds the server). While the
// prepared display lives, connections that each follow one that just left
// must all be taken.
void tst_DisplayCheck::probeKeepsTheXServerFromResetting()
{
    const testsupport::XvfbServer server(QStringLiteral("640x480x24"),
                                         testsupport::XvfbServer::WhenIdle::Reset);
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    QByteArray display = server.display().toLatin1();
    QByteArray program("quorvelle"), platformOption("-platform"), xcb("xcb"), displayOption("-display");
    char* argv[] = {program.data(), platformOption.data(), xcb.data(), displayOption.data(), display.data()};
    const platform::PreparedDisplay prepared = platform::prepareDisplay(std::size(argv), argv);
    QVERIFY(prepared);

    int refused = 0;
    for (int i = 0; i < 1000; ++i) {
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        refused += xcb_connection_has_error(connection) != 0;
        xcb_disconnect(connection);
    }
    QCOMPARE(refused, 0);
}

// No DISPLAY at all: staying up means the Wayland plugin was chosen and works.
void tst_DisplayCheck::startsNativelyOnWayland()
{
    const testsupport::WestonServer compositor;
    QVERIFY2(compositor.isRunning(), "weston did not start");
    ProgramRun run;
    run.environment() = compositor.clientEnvironment(run.environment());
    run.start();
    QVERIFY2(run.staysUp(), run.process().readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(tst_DisplayCheck)
#include "tst_DisplayCheck.moc"
