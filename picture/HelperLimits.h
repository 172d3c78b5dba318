// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture/HelperBounds.h"

#include <QProcessEnvironment>

namespace picture {

// The helper's environment: this process's, drawing offscreen, and in a
// sanitizer build the sanitizer's bound on memory in place of the
// address-space limit, which no sanitized program can start under.
QProcessEnvironment helperEnvironment();

} // namespace picture
