// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/Refusal.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace cli {

class Diagnostics;
class Interruption;

// How a batch file is named in what is said of it: "standard input" for "-".
QString batchName(const QString& batch);

// The most a batch file may hold: far more than any list of buttons, and
// little enough that reading it cannot exhaust the memory.
inline constexpr qint64 maxBatchBytes = 64LL * 1024 * 1024;

// Reading stopped by a signal; the program then ends by it.
struct BatchInputInterrupted
{
};

// The whole text of a batch file (standard input for "-"), read as it comes
// from a file, a pipe, a FIFO or a device, never more than maxBatchBytes; a file that says it is
// larger is refused before it is read. Waiting for a FIFO's writer or for
// more input ends as soon as an interruption is requested.
std::variant<QByteArray, Refusal, BatchInputInterrupted> readBatchInput(const QString& path,
                                                                        const Interruption& interruption);

} // namespace cli

namespace cli {

// The same, with what stopped it said on standard error: nothing then.
std::optional<QByteArray> readBatchInputOrSay(const QString& path, const Interruption& interruption,
                                              Diagnostics& diagnostics);

} // namespace cli
