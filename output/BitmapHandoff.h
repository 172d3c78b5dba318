// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "converter/BitmapPixels.h"

#include <QImage>

namespace output {

// The bitmap the wizard would write for a button, handed to the converter's
// encoder in memory: the encoder then writes the bytes it writes for that
// file. Null when the button has no picture.
class BitmapHandoff
{
public:
    explicit BitmapHandoff(const QImage& button);
    BitmapHandoff(const BitmapHandoff&) = delete;
    BitmapHandoff& operator=(const BitmapHandoff&) = delete;

    bool isNull() const { return m_bytes.isNull(); }
    // Valid while this object lives.
    const conv32::BitmapPixels& pixels() const { return m_pixels; }

private:
    QImage m_bytes; // R, G, B, A in memory whatever the machine's byte order
    conv32::BitmapPixels m_pixels;
};

} // namespace output
