// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/support/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

XvfbServer::XvfbServer(const QString& screen, WhenIdle whenIdle)
{
    const std::string size = screen.toStdString();
    int ends[2];
    if (::pipe(ends) != 0) {
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(ends[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(ends[1]);
        const char* const noReset = whenIdle == WhenIdle::KeepRunning ? "-noreset" : nullptr;
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", size.c_str(),
                 noReset, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    if (m_pid > 0) {
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd wait{ends[0], POLLIN, 0};
        char c = 0;
        while (::poll(&wait, 1, 10000) > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        if (!number.empty()) {
            m_display = QStringLiteral(":") + QString::fromStdString(number);
        }
    }
    ::close(ends[0]);
}

XvfbServer::~XvfbServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

} // namespace testsupport
