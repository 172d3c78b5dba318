// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// Marks a function holding a pixel loop to be built twice, once more for
// processors with AVX2, the one to run chosen when the program starts: twice
// the pixels a step, and the very same results, as the operations and their
// order are the same and none is fused.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QUORVELLE_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define QUORVELLE_PIXEL_LOOP
#endif

namespace styles {

// Stand-ins for library maths in the pixel loops: plain arithmetic that the
// compiler inlines and vectorises, where a call per pixel would cost more
// than the rest of the pixel.

// Adding and taking away 1.5 * 2^52 rounds a double to the nearest whole
// number, for |x| < 2^51.
inline constexpr double wholeNumberRounder = 6755399441055744.0;

// std::floor(x), exactly, for |x| < 2^51.
inline double floorOf(double x)
{
    const double nearest = (x + wholeNumberRounder) - wholeNumberRounder;
    return nearest > x ? nearest - 1.0 : nearest;
}

// |sin(x)| for the few hundred periods a surface reaches. Within a few units in the
// last place of std::abs(std::sin(x)) for |x| < 2^20, so a pixel's bytes come
// out the same.
inline double absSine(double x)
{
    // x folded by the nearest whole multiple of pi into [-pi/2, pi/2], which
    // only flips the sign. Pi in two parts, the first with 33 bits, so k times
    // it is exact and the fold loses nothing for |k| < 2^20.
    constexpr double invPi = 0.318309886183790671538;
    constexpr double piHigh = 3.14159265346825122834e+00;
    constexpr double piLow = 1.21542010130123844986e-10;
    const double k = (x * invPi + wholeNumberRounder) - wholeNumberRounder;
    const double r = (x - k * piHigh) - k * piLow;
    // The sine's series to r^23 / 23!: the next term is below 2^-60 at pi/2.
    const double r2 = r * r;
    double sum = -1.0 / 25852016738884976640000.0;
    sum = sum * r2 + 1.0 / 51090942171709440000.0;
    sum = sum * r2 - 1.0 / 121645100408832000.0;
    sum = sum * r2 + 1.0 / 355687428096000.0;
    sum = sum * r2 - 1.0 / 1307674368000.0;
    sum = sum * r2 + 1.0 / 6227020800.0;
    sum = sum * r2 - 1.0 / 39916800.0;
    sum = sum * r2 + 1.0 / 362880.0;
    sum = sum * r2 - 1.0 / 5040.0;
    sum = sum * r2 + 1.0 / 120.0;
    sum = sum * r2 - 1.0 / 6.0;
    const double sine = r + r * r2 * sum;
    return sine < 0 ? -sine : sine;
}

} // namespace styles
