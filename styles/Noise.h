// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstdint>

namespace styles {

// Value noise from an integer hash: the same seed gives the same pixels on
// every machine and every build, so the library is reproducible.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}

    // A value in [0, 1) for one lattice point.
    double lattice(int x, int y) const;
    // Smoothly interpolated noise in [0, 1).
    double smooth(double x, double y) const;
    // Sum of octaves, each twice the frequency and half the weight; [0, 1).
    double fractal(double x, double y, int octaves) const;

private:
    std::uint32_t m_seed;
};

} // namespace styles
