// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>
#include <chrono>

namespace output {

// How one run of the converter ended.
struct ConverterResult
{
    enum class Outcome {
        Succeeded,  // exit status 0
        Missing,    // no file where the converter should be
        NotStarted, // there, but it could not be run (not executable, not a program)
        Failed,     // ran and exited with another status, or crashed
        TimedOut,   // did not finish in time and was ended
    };
    Outcome outcome = Outcome::Failed;
    int exitCode = -1;
    QString reason; // the converter's one line on standard error, or the system's word
};

// Runs converter with exactly the two arguments, as an argument vector: no
// shell sees them, so nothing in a path can change what runs. Waits for the
// end in a local event loop that leaves user input queued, so the window
// keeps painting; a converter still running after timeout is killed. When
// the application quits during the wait, the converter is stopped (SIGTERM,
// then SIGKILL) and the run counts as failed.
ConverterResult runConverter(const QString& converter, const QString& source, const QString& target,
                             std::chrono::milliseconds timeout);

} // namespace output
