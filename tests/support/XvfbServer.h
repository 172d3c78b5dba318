// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <sys/types.h>

namespace testsupport {

// An X server of the test's own: Xvfb picks a free display number itself
// (-displayfd) and is ended with the object.
class XvfbServer
{
public:
    // A bare X server resets when its last client leaves and turns away
    // whoever connects meanwhile; a test's tools would race the program for
    // it, so test servers keep running unless a test asks for the reset.
    enum class WhenIdle { KeepRunning, Reset };

    // screen is Xvfb's WIDTHxHEIGHTxDEPTH.
    explicit XvfbServer(const QString& screen = QStringLiteral("640x480x24"),
                        WhenIdle whenIdle = WhenIdle::KeepRunning);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server did not come up.
    QString display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};

// main() of a test that runs all of it on a server of its own, through xcb.
template <typename Test> int execUnderXvfb(int argc, char** argv)
{
    // The server outlives the application, which must let go of it first.
    const XvfbServer server;
    if (server.display().isEmpty()) {
        qCritical("Xvfb did not start");
        return 1;
    }
    qputenv("DISPLAY", server.display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport
