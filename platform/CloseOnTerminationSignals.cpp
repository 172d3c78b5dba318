// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/CloseOnTerminationSignals.h"

#include <QApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array closingSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The one thing the handler needs and cannot be given: where to write.
volatile sig_atomic_t signalPipe = -1;

void noteSignal(int signal)
{
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // Non-blocking: with the pipe full, a close is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &number, 1);
    errno = savedErrno;
}

} // namespace

CloseOnTerminationSignals::CloseOnTerminationSignals()
{
    Q_ASSERT(signalPipe == -1);
    if (::pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("No pipe for termination signals: %s", std::strerror(errno));
        return;
    }
    signalPipe = m_pipe[1];
    m_notifier.emplace(m_pipe[0], QSocketNotifier::Read);
    connect(&*m_notifier, &QSocketNotifier::activated, this, &CloseOnTerminationSignals::closeEverything);

    struct sigaction action
    {
    };
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART; // no system call elsewhere fails with EINTR
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < closingSignals.size(); ++i) {
        sigaction(closingSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN) {
            sigaction(closingSignals[i], &action, nullptr);
        }
    }
}

CloseOnTerminationSignals::~CloseOnTerminationSignals()
{
    if (m_pipe[0] < 0) {
        return;
    }
    for (std::size_t i = 0; i < closingSignals.size(); ++i) {
        sigaction(closingSignals[i], &m_previous[i], nullptr);
    }
    signalPipe = -1;
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void CloseOnTerminationSignals::closeEverything()
{
    unsigned char drained[64];
    while (::read(m_pipe[0], drained, sizeof drained) > 0) {
    }
    // Dialogs and windows as their close boxes would; leaving the loop then
    // also ends the nested loop of any dialog that refused, and message boxes
    // a handler still shows return at once.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace platform
