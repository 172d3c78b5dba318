// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "styles/StyleTable.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QSize>

namespace styles {

// How one style is to be drawn: its size in pixels at 1x, the colour its body
// takes, and how many device pixels each of those pixels gets.
struct StyleDrawing
{
    QSize size;
    QColor tint;
    int scale = 1;
};

// The style at its own size and in its own colour, as the library ships it.
StyleDrawing ownDrawing(const StyleSpec& style, int scale = 1);

// Draws one style, size times scale pixels, ARGB32; transparent outside
// rounded shapes. At the style's own size and colour this is exactly the
// library's picture. A tint keeps the style's light and grain: gradients,
// gloss and edges are laid out from the tint as they are from the own colour.
QImage paintStyle(const StyleSpec& style, const StyleDrawing& drawing);

// At its own size and colour.
QImage paintStyle(const StyleSpec& style, int scale = 1);

// The room a caption leaves to the style's edges at the given size: its
// rounded ends, rims and shadow.
QMargins captionPadding(const StyleSpec& style, const QSize& size);

} // namespace styles
