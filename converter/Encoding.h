// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "TargetFormat.h"

#include <span>
#include <string>
#include <string_view>

namespace conv32 {

// Decodes a BMP (24-bit, or 32-bit with an alpha mask) and encodes it in the
// target format, all in memory. A source with transparency keeps its alpha
// where the format carries it and is flattened on white where it does not; an
// opaque source gives 24-bit output. Throws Failure.
std::string encodeBitmap(std::string_view bmpBytes, const TargetFormat& format);

// A bitmap already in memory, as the reader would take it from its file: rows
// top-down, each pixel the bytes R, G, B, A (A ignored unless hasAlpha), and
// the resolution its header gives.
struct BitmapPixels
{
    std::span<const unsigned char> rgba;
    unsigned width = 0;
    unsigned height = 0;
    bool hasAlpha = false;
    int pixelsPerMeterX = 0;
    int pixelsPerMeterY = 0;
    // The header names the sRGB colour space with the intent meant for
    // pictures, as the bitmaps with an alpha mask do.
    bool srgbForPictures = false;
};

// The same bytes encodeBitmap gives for that bitmap's file, without writing
// and reading it back. Throws Failure.
std::string encodePixels(const BitmapPixels& pixels, const TargetFormat& format);

} // namespace conv32
