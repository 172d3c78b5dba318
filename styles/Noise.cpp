// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/Noise.h"

#include <cmath>

namespace styles {

double Noise::smooth(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const std::uint32_t row = rowHash(iy);
    const std::uint32_t next = rowHash(iy + 1);
    const double topLeft = latticeInRow(ix, row);
    const double bottomLeft = latticeInRow(ix, next);
    const double top = topLeft + (latticeInRow(ix + 1, row) - topLeft) * tx;
    const double bottom = bottomLeft + (latticeInRow(ix + 1, next) - bottomLeft) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += smooth(x, y) * weight;
        total += weight;
        x = x * 2.0 + 17.3;
        y = y * 2.0 + 5.9;
        weight *= 0.5;
    }
    return sum / total;
}

} // namespace styles
