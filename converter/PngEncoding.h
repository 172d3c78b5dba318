// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"

#include <string>

namespace conv32 {

// The bitmap as a PNG file in memory: 8-bit RGBA when it has alpha, 8-bit RGB
// otherwise, with its resolution and, where the bitmap names it, the sRGB
// colour space. Throws Failure.
std::string encodePng(const BitmapPixels& pixels);

} // namespace conv32
