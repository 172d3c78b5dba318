// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <span>

namespace conv32 {

// A bitmap in memory, as the reader takes it from its file: rows top-down,
// each pixel the bytes R, G, B, A (A ignored unless hasAlpha), and the
// resolution its header gives.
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

    bool isWhole() const
    {
        return width != 0 && height != 0 && rgba.size() == std::size_t(width) * height * 4;
    }
};

} // namespace conv32
