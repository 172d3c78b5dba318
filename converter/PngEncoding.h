// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"

#include <string>

namespace conv32 {

// The row filter libpng puts before compression (Adaptive: libpng picks one
// a row) and how zlib compresses: what decides a PNG's time and size, never
// its pixels.
enum class PngFilter { None, Sub, Up, Average, Paeth, Adaptive };
enum class ZlibStrategy { Default, Filtered, RunLength };

// The defaults are the target files': the Paeth filter, then zlib's
// run-length strategy. Across the library's styles at 1x and 2x this takes
// half the time of zlib level 4 with adaptive filters, for files 7 % larger
// (level 1 saves only a third of the time for files 11 % larger).
struct PngCompression
{
    PngFilter filter = PngFilter::Paeth;
    ZlibStrategy strategy = ZlibStrategy::RunLength;
    int level = -1; // zlib's level, 0 to 9; -1 its default
};

// The bitmap as a PNG file in memory: 8-bit RGBA when it has alpha, 8-bit RGB
// otherwise, with its resolution and, where the bitmap names it, the sRGB
// colour space. Target files take the default compression. Throws Failure.
std::string encodePng(const BitmapPixels& pixels, const PngCompression& compression = {});

} // namespace conv32
