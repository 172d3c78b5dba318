// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace render {

// Text is measured and drawn on a fixed 96 DPI device so that a point size
// maps to the same pixels, and so to the same twips, on every screen.
inline constexpr int textDeviceDpi = 96;

// Gives an image the fixed text DPI, so a QPainter on it sizes fonts the same
// way the measurement does.
void setTextDeviceDpi(QImage& image);

// The fixed 96 DPI device itself, for text layouts.
QPaintDevice* textDevice();

// Metrics of a font on the fixed 96 DPI device.
QFontMetricsF textMetrics(const QFont& font);

} // namespace render
