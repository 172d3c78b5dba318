// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace conv32 {

// The whole content of the source file, read as a path and nothing else (no
// format prefixes, no frame suffixes). Throws Failure when it cannot be read,
// and at once for anything but a regular file (a FIFO, a device).
std::string readSourceFile(const std::string& path);

} // namespace conv32
