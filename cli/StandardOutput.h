// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace cli {

// "-" in place of a file: standard input for --batch, standard output for -o.
bool isStandardStream(const QString& path);

// The bytes, whole, to standard output (past what stdio holds); why not, if
// they could not be written.
std::optional<QString> writeStandardOutput(std::string_view bytes);

// Once all is printed: why what stdio held for standard output was not all
// written (a full disk, a reader that has gone), if it was not.
std::optional<QString> standardOutputFailure();

// Writing to a reader that has gone is an error to report, not a signal
// that ends the program with no word: SIGPIPE is ignored, and writes to a
// closed pipe fail with EPIPE instead.
void ignoreClosedPipes();

} // namespace cli
