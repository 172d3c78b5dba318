// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <optional>

namespace platform {

// For its lifetime, SIGTERM, SIGINT, SIGHUP and SIGQUIT end the application as the
// close box does: every window is closed (a handler waiting in a dialog then
// runs to its end), then the event loop is left, and
// everything that main() owns is destroyed in order, temporary folders
// included. A signal that was ignored when the program started (nohup) stays
// ignored. One object at a time; create it right after the application.
//
// The handler only writes the signal's number to a pipe, which the event loop
// reads: a self-pipe rather than signalfd, because signalfd needs the signals
// blocked in every thread, and a blocked mask is inherited by the programs
// the wizard starts (the converter could then not be stopped).
class CloseOnTerminationSignals : public QObject
{
public:
    CloseOnTerminationSignals();
    ~CloseOnTerminationSignals() override;

private:
    void closeEverything();

    std::array<int, 2> m_pipe{-1, -1}; // read end, write end
    std::optional<QSocketNotifier> m_notifier;
    std::array<struct sigaction, 4> m_previous{}; // one for each signal handled
};

} // namespace platform
