// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "styles/StyleTable.h"

#include <QImage>
#include <cstdint>
#include <functional>

namespace styles {

// A surface of width x height pixels at 1x, drawn at the given scale: the
// image is scale times as large in each direction and shows the same surface
// in finer detail.
struct SurfaceSize
{
    int width;
    int height;
    int scale = 1;

    int deviceHeight() const { return height * scale; }
};

// The device rows [first, end) of a surface, its whole width: a large
// picture is painted in bands of rows, each with only its own rows of the
// surface. They are the rows of the whole surface, pixel for pixel.
struct DeviceRows
{
    int first;
    int end;
    // Drawn on the calling thread alone, as one band, when the caller is one
    // of many painting side by side; otherwise spread over idle threads.
    bool alone = false;

    static DeviceRows all(const SurfaceSize& size) { return {0, size.deviceHeight()}; }
};

// Draws the given rows of a surface. What all its rows share (the grid, the
// noise along each axis) is worked out once, when it is made, and shared by
// its copies; it can be asked from several threads at once.
using SurfaceDrawer = std::function<QImage(DeviceRows rows)>;

// An opaque procedural surface; the same seed always gives the same pixels.
SurfaceDrawer makeTexture(Texture texture, const SurfaceSize& size, std::uint32_t seed);

// Horizontal brushed-metal grain in grey levels around 1.0, for tinting.
SurfaceDrawer makeBrushedGrain(const QColor& base, const SurfaceSize& size, std::uint32_t seed);

// The surface in another colour with its grain kept: each pixel keeps its
// place between black, the own colour and white, now between black, the tint
// and white, so the darkest stay darker and the lightest lighter.
// Recoloured in place when the caller hands over the only copy.
// alone: on the calling thread only, as for DeviceRows.
QImage tintedSurface(QImage surface, const QColor& own, const QColor& tint, bool alone = false);

} // namespace styles
