// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/support/WestonServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace testsupport {

namespace {
const QString socketName = QStringLiteral("wayland-test");
}

WestonServer::WestonServer()
{
    if (!m_runtime.isValid() ||
        !QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    m_weston.setProcessEnvironment(environment);
    m_weston.setStandardOutputFile(QProcess::nullDevice());
    m_weston.setStandardErrorFile(m_runtime.filePath(QStringLiteral("weston.log")));
    m_weston.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socketName,
                    QStringLiteral("--idle-time=0")});
    if (!m_weston.waitForStarted(5000)) {
        return;
    }
    // The socket appears once the compositor listens.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_weston.state() == QProcess::Running) {
        if (QFileInfo(m_runtime.filePath(socketName)).exists()) {
            m_running = true;
            return;
        }
        QThread::msleep(20);
    }
}

WestonServer::~WestonServer()
{
    if (m_weston.state() != QProcess::NotRunning) {
        m_weston.terminate();
        if (!m_weston.waitForFinished(5000)) {
            m_weston.kill();
            m_weston.waitForFinished(5000);
        }
    }
}

QProcessEnvironment WestonServer::clientEnvironment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    base.remove(QStringLiteral("DISPLAY"));
    return base;
}

} // namespace testsupport
