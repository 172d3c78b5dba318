// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "converter/BitmapPixels.h"

#include <string>

namespace conv32 {

// The pixels as an LZW-compressed TIFF file in memory: 8-bit RGB, or RGBA
// with unassociated alpha when the pixels have alpha, with their resolution.
// Throws Failure.
std::string encodeTiff(const BitmapPixels& pixels);

} // namespace conv32
