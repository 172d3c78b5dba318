// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"

#include <string>

namespace conv32 {

// The pixels as a 24-bit uncompressed bitmap with a Windows 3 header and the
// pixels' resolution; alpha is left out (flatten first).
std::string encodeBmp(const BitmapPixels& pixels);

} // namespace conv32
