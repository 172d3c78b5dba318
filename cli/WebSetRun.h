// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/CommandLine.h"
#include "cli/DesignSource.h"
#include "cli/Diagnostics.h"

namespace cli {

// Writes the set for a web page into run.webDir: the one button of the
// options, named after its first caption line, or every row of the batch.
// A row that is refused is named and left out, the others still make the
// set; the exit status is then 1, as for any refusal. Buttons are drawn on
// run.jobs threads (0: one per core).
int runWebSet(const Invocation& run, DesignSource& source, Diagnostics& diagnostics);

} // namespace cli
