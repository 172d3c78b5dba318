// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

namespace styles {

// Ways to paint fewer pixels with the same result. Each clips to whole device
// pixels only, so a pixel is either painted exactly as before or not at all,
// and leaves out only pixels that painting would not change.

// The device pixels lying wholly inside r (painter coordinates), a pixel in
// from each side; empty when none do.
QRect wholePixelsInside(const QPainter& p, const QRectF& r);

// Fills path with a brush that is clear outside reach (painter coordinates),
// such as a radial glow beyond its radius: rows outside reach would blend
// nothing.
void fillWithin(QPainter& p, const QPainterPath& path, const QBrush& brush, const QRectF& reach);

// Fills path except over hidden (device pixels), which an opaque fill
// covering them whole is about to overwrite.
void fillAround(QPainter& p, const QPainterPath& path, const QBrush& brush, const QRect& hidden);

} // namespace styles
