// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace platform {

// True for a path inside a kernel's pseudo file system (/proc, /sys, /dev
// and the like), where merely listing and reading files can hang or act:
// reading /proc/kmsg waits for the kernel's next message.
bool onPseudoFileSystem(const QString& path);

} // namespace platform
