// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "converter/UniqueFd.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace cli {

// Turns a termination signal (SIGHUP, SIGINT, SIGQUIT, SIGTERM) into a
// request that the work stop between two buttons, so that no thread is ever
// ended midway through replacing a file. Made in main() before any other
// thread starts: the signals stay blocked in every thread, and one thread of
// its own waits for them, or for the object's end, which wakes it at once.
class Interruption
{
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    bool requested() const { return m_signal.load() != 0; }

    // Readable once a signal has been received, for a wait on input to
    // include; -1 where it could not be made (then poll requested()).
    int noticeDescriptor() const { return m_noticeFd.get(); }

    // Once the work has stopped: ends the process by the signal received, as
    // if it had not been held back; returns when there was none.
    void endIfRequested();

private:
    void received(int signal);
    void waitPolling();
    void waitForEither();

    sigset_t m_signals{};
    sigset_t m_previous{};
    std::atomic<int> m_signal{0};
    std::atomic<bool> m_finished{false};
    conv32::UniqueFd m_signalFd; // the signals, read as data
    conv32::UniqueFd m_wakeFd;   // written once by the end
    conv32::UniqueFd m_noticeFd; // written once a signal is received
    std::jthread m_waiter;
};

} // namespace cli
