// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/TextDevice.h"

#include <cmath>

namespace render {

namespace {
constexpr int dotsPerMeter()
{
    return static_cast<int>(textDeviceDpi / 0.0254 + 0.5);
}
} // namespace

void setTextDeviceDpi(QImage& image)
{
    image.setDotsPerMeterX(dotsPerMeter());
    image.setDotsPerMeterY(dotsPerMeter());
}

QPaintDevice* textDevice()
{
    // One pixel is enough: only the device's DPI matters to text.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        setTextDeviceDpi(image);
        return image;
    }();
    return &device;
}

QFontMetricsF textMetrics(const QFont& font)
{
    return QFontMetricsF(font, textDevice());
}

} // namespace render
