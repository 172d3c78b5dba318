// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/InFlightRows.h"
#include "cli/Interruption.h"
#include "output/ButtonFiles.h"

#include <QString>

namespace cli {

// One worker of a batch or a web set: writes row after row until none is
// left, or until the run is interrupted, when it stops the others too. Files
// replaced are let go through `replaced` where given.
void writeRows(InFlightRows& rows, const QString& extension, const output::OutputSet& outputs,
               const Interruption& interruption, conv32::ReplacedFiles* replaced = nullptr);

} // namespace cli
