// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "styles/PixelMath.h"

#include <cstdint>

namespace styles {

// Value noise from an integer hash: the same seed gives the same pixels on
// every machine and every build, so the library is reproducible.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}

    // A value in [0, 1) for one lattice point.
    double lattice(int x, int y) const { return latticeInRow(x, rowHash(y)); }
    // Smoothly interpolated noise in [0, 1). Inline, as a surface asks for it
    // at every pixel.
    double smooth(double x, double y) const
    {
        const double fx = floorOf(x);
        const double fy = floorOf(y);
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
    // Sum of octaves, each twice the frequency and half the weight; [0, 1).
    double fractal(double x, double y, int octaves) const;

    // lattice(x, y) in two halves, so that a row of lattice points hashes its
    // y once: latticeInRow(x, rowHash(y)) == lattice(x, y).
    std::uint32_t rowHash(int y) const { return mix(static_cast<std::uint32_t>(y) * 0x85ebca77U ^ m_seed); }
    static double latticeInRow(int x, std::uint32_t rowHash)
    {
        const std::uint32_t h = mix(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ rowHash);
        return (h >> 8) / double(1U << 24);
    }

    // The smooth step between lattice points, for t in [0, 1].
    static double fade(double t) { return t * t * (3.0 - 2.0 * t); }

private:
    static std::uint32_t mix(std::uint32_t h)
    {
        h ^= h >> 16;
        h *= 0x7feb352dU;
        h ^= h >> 15;
        h *= 0x846ca68bU;
        h ^= h >> 16;
        return h;
    }

    std::uint32_t m_seed;
};

} // namespace styles
