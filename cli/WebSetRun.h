// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/CommandLine.h"
#include "cli/DesignSource.h"
#include "cli/Diagnostics.h"
#include "cli/Interruption.h"

namespace cli {

// Writes the set for a web page into run.webDir: the one button of the
// options, named after its first caption line, or every row of the batch.
// A row that is refused is named and left out, the others still make the
// set; the exit status is then 1, as for any refusal. A button whose caption
// is hard to read is written all the same, with the wizard's warning; what is
// said comes in row order once the set is written, as a batch says it.
// Buttons are drawn on run.jobs threads (0: one per core). An interruption
// stops it before any file is touched; once the set is drawn, it is written
// to its end, so that its pictures and its page always belong together.
int runWebSet(const Invocation& run, DesignSource& source, Diagnostics& diagnostics,
              const Interruption& interruption);

} // namespace cli
