// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "output/BitmapHandoff.h"

#include "output/BitmapWriter.h"

namespace output {

BitmapHandoff::BitmapHandoff(const QImage& button)
{
    const output::BitmapLayout bitmap =
        output::bitmapLayout(button, QImage::Format_RGBA8888, QImage::Format_RGBX8888);
    if (bitmap.pixels.isNull()) {
        return;
    }
    m_bytes = bitmap.pixels;
    m_pixels = {std::span(m_bytes.constBits(), static_cast<std::size_t>(m_bytes.sizeInBytes())),
                static_cast<unsigned>(m_bytes.width()),
                static_cast<unsigned>(m_bytes.height()),
                bitmap.hasAlpha,
                bitmap.dotsPerMeterX,
                bitmap.dotsPerMeterY,
                bitmap.hasAlpha}; // a bitmap with alpha names sRGB in its header
}

} // namespace output
