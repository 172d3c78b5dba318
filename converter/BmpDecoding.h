// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"

#include <string_view>
#include <vector>

namespace conv32 {

// A bitmap file's pixels, decoded: 24-bit, or 32-bit with or without bit
// fields (an alpha mask makes hasAlpha), rows bottom-up or top-down. The
// header's resolution is kept, and the sRGB intent for pictures where a
// version-5 header names it. Throws Failure for anything else, before any
// pixel is read where the header alone shows it.
class DecodedBitmap
{
public:
    explicit DecodedBitmap(std::string_view bmpBytes);
    // pixels() points into this object's own buffer.
    DecodedBitmap(const DecodedBitmap&) = delete;
    DecodedBitmap& operator=(const DecodedBitmap&) = delete;

    const BitmapPixels& pixels() const { return m_pixels; }

private:
    std::vector<unsigned char> m_rgba;
    BitmapPixels m_pixels;
};

} // namespace conv32
