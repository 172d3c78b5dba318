// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "output/Refusal.h"

namespace cli {

// A button not written, as the command line says it: one line on standard error.
using output::Refusal;

} // namespace cli
