// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/CommandLine.h"
#include "cli/DesignSource.h"
#include "cli/Diagnostics.h"
#include "cli/Interruption.h"

namespace cli {

// Writes every row of the batch file; rows are drawn and encoded on
// run.jobs threads (0: one per core), and what they write, and the order of
// what is said, is the same for any number. Returns the exit status: 0 when
// every row was written, 1 when any was refused. An interruption stops it
// between two buttons.
int runBatch(const Invocation& run, DesignSource& source, Diagnostics& diagnostics,
             const Interruption& interruption);

// Writes the one button of -o; the same exit status.
int runSingle(const Invocation& run, DesignSource& source, Diagnostics& diagnostics);

} // namespace cli
