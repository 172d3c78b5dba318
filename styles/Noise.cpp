// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/Noise.h"

namespace styles {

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
