// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QRgb>
#include <QString>
#include <span>

namespace templategen {

// How a style is drawn; each finish implies its shape (see StylePainter.cpp).
enum class Finish { Gel, Glass, Metal, Bevel, Flat, Pill, Texture };

// Procedural surfaces for the texture set.
enum class Texture { None, Oak, Walnut, Marble, Granite, Slate, Denim, Linen };

// One style of the library: where it goes, how it looks, how big it is.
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

} // namespace templategen
