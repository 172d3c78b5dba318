// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/Interruption.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace cli {

namespace {

constexpr long pollNanoseconds = 50'000'000; // how soon the polling waiter notices the end

} // namespace

Interruption::Interruption()
{
    sigemptyset(&m_signals);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        sigaddset(&m_signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &m_signals, &m_previous);
    m_signalFd = conv32::UniqueFd(::signalfd(-1, &m_signals, SFD_CLOEXEC));
    m_wakeFd = conv32::UniqueFd(::eventfd(0, EFD_CLOEXEC));
    m_noticeFd = conv32::UniqueFd(::eventfd(0, EFD_CLOEXEC));
    m_waiter = std::jthread([this] {
        if (m_signalFd.valid() && m_wakeFd.valid()) {
            waitForEither();
        } else {
            waitPolling();
        }
    });
}

void Interruption::received(int signal)
{
    m_signal.store(signal);
    if (m_noticeFd.valid()) {
        const std::uint64_t once = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_noticeFd.get(), &once, sizeof once);
    }
}

// Without a wake-up to wait for, the program would linger at its end for as
// long as one poll.
void Interruption::waitForEither()
{
    std::array<pollfd, 2> sources{{{m_signalFd.get(), POLLIN, 0}, {m_wakeFd.get(), POLLIN, 0}}};
    for (;;) {
        if (::poll(sources.data(), sources.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            waitPolling();
            return;
        }
        if ((sources[0].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (::read(m_signalFd.get(), &info, sizeof info) == sizeof info) {
                received(static_cast<int>(info.ssi_signo));
                return;
            }
        }
        if (sources[1].revents != 0) {
            return;
        }
    }
}

void Interruption::waitPolling()
{
    const timespec poll{0, pollNanoseconds};
    while (!m_finished.load()) {
        const int signal = sigtimedwait(&m_signals, nullptr, &poll);
        if (signal > 0) {
            received(signal);
            return;
        }
    }
}

Interruption::~Interruption()
{
    m_finished.store(true);
    if (m_wakeFd.valid()) {
        const std::uint64_t once = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd.get(), &once, sizeof once);
    }
}

void Interruption::endIfRequested()
{
    const int signal = m_signal.load();
    if (signal == 0) {
        return;
    }
    std::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    std::raise(signal);
}

} // namespace cli
