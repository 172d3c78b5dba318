// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QRgb>
#include <QString>
#include <span>

namespace styles {

// How a style is drawn; each finish implies its shape (see StylePainter.cpp).
// Outline is a ring of the colour around a see-through face, Round an
// ellipse that is a circle at a square size, Raised a face lifted off the
// page by a soft shadow.
enum class Finish { Gel, Glass, Metal, Bevel, Flat, Pill, Texture, Outline, Round, Raised };

// Procedural surfaces for the texture set.
enum class Texture { None, Oak, Walnut, Marble, Granite, Slate, Denim, Linen };

// One style of the library: where it goes, how it looks, how big it is. A
// texture's colour is the one its surface reads as: a tint of that colour
// leaves the surface as it is.
struct StyleSpec
{
    const char* set;
    const char* name;
    Finish finish;
    QRgb color;
    int width;
    int height;
    Texture texture = Texture::None;
};

// Every style the library ships, set by set.
std::span<const StyleSpec> styleTable();

// The style of that set and name, or null when the table has none.
const StyleSpec* findStyle(const QString& set, const QString& name);

// The sizes a style can be drawn at, in pixels at 1x, each way.
inline constexpr int smallestSide = 8;
inline constexpr int largestSide = 2000;

} // namespace styles
