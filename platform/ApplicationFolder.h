// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, symlinks resolved, without a trailing
// separator. Every path the program forms starts here; the working folder
// plays no part.
QString applicationFolder();

} // namespace platform
