// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/Interruption.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>

namespace cli {

namespace {

constexpr long pollNanoseconds = 50'000'000; // how soon the waiter notices the end

} // namespace

Interruption::Interruption()
{
    sigemptyset(&m_signals);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        sigaddset(&m_signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &m_signals, &m_previous);
    m_waiter = std::jthread([this] {
        const timespec poll{0, pollNanoseconds};
        while (!m_finished.load()) {
            const int signal = sigtimedwait(&m_signals, nullptr, &poll);
            if (signal > 0) {
                m_signal.store(signal);
                return;
            }
        }
    });
}

Interruption::~Interruption()
{
    m_finished.store(true);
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
