// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "styles/StyleTable.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QSize>

namespace styles {

// The looks of a style on a page. Each is drawn by the style's own painter:
// under the pointer the body lighter, or darker beneath a light caption (and
// the other way where a body has no room left), by a step that shows on any
// body; held down the body darker, a bevel sunken and
// a flat face pushed onto its lip, a gloss kept; unavailable without colour
// and paler.
enum class StyleState { Normal, Hover, Pressed, Disabled };

// How one style is to be drawn: its size in pixels at 1x, the colour its body
// takes, how many device pixels each of those pixels gets, and its state.
struct StyleDrawing
{
    QSize size;
    QColor tint;
    int scale = 1;
    StyleState state = StyleState::Normal;
    bool underLightCaption = false; // for the hover state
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

// Draws the style on any painter, in the painter's units taken as the style's
// pixels at 1x: a vector device gets the same shapes a picture does. The
// drawing's scale sets only how finely its surfaces (grain, textures) are
// drawn.
void paintStyleOn(QPainter& painter, const StyleSpec& style, const StyleDrawing& drawing);

// The surface (grain, texture) the style lays on its body in that drawing, at
// its scale; a null image for a style without one. Its pixels follow from the
// style, size, tint, scale, state and underLightCaption alone.
QImage styleSurface(const StyleSpec& style, const StyleDrawing& drawing);
// Whether the style's drawings have a surface at all.
bool hasSurface(const StyleSpec& style);

// The room a caption leaves to the style's edges at the given size: its
// rounded ends, rims and shadow.
QMargins captionPadding(const StyleSpec& style, const QSize& size);

} // namespace styles
