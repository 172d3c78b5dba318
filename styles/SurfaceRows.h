// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// What every procedural surface is drawn with: where its pixels lie, its noise
// terms a row at a time, and the drawing of its rows in bands.

#include "styles/Noise.h"
#include "styles/NoiseRows.h"
#include "styles/Textures.h"

#include <QImage>
#include <functional>
#include <vector>

namespace styles {

// Where the pixels of a surface drawn at some scale lie on the 1x surface,
// column by column and row by row: x and y are a pixel's centre in 1x pixel
// coordinates (exactly the pixel's own at scale 1), cellX and cellY the 1x
// pixel it falls in, for patterns that come in whole pixels (threads).
// Per-pixel grain takes the device pixel itself, so a larger drawing gets
// finer grain rather than bigger specks.
struct SurfaceGrid
{
    std::vector<double> x, y;
    std::vector<int> cellX, cellY;

    explicit SurfaceGrid(const SurfaceSize& size);

    int width() const { return static_cast<int>(x.size()); }
};

// f of every value: a noise coordinate for each column or row.
template <typename Values, typename Function> std::vector<double> each(const Values& values, Function f)
{
    std::vector<double> result;
    result.reserve(values.size());
    for (const auto value : values) {
        result.push_back(f(value));
    }
    return result;
}

// Noise::fractal and Noise::smooth of (along x, along y) for a whole row.
NoiseRows fractalRows(const Noise& noise, const std::vector<double>& alongX,
                      const std::vector<double>& alongY, int octaves);
NoiseRows smoothRows(const Noise& noise, const std::vector<double>& alongX,
                     const std::vector<double>& alongY);

// Draws the given rows of a surface a row at a time, in bands of rows on
// several threads when it is large (or on the calling thread alone, as rows
// says). Each band asks painterForBand() for a row painter of its own and
// gives it its rows top to bottom; a painter's row(y, line) fills one scan
// line, and what it keeps from row to row (its noise cursors) is its own, so
// the pixels never depend on the split.
using RowPainter = std::function<void(int y, QRgb* line)>;

QImage drawRows(const SurfaceSize& size, DeviceRows rows, const std::function<RowPainter()>& painterForBand);

} // namespace styles
