// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <algorithm>

namespace styles {

// Linear mix of two colours, alpha included; t = 0 gives a, t = 1 gives b.
inline QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Towards white for t > 0, towards black for t < 0.
inline QColor tone(const QColor& c, double t)
{
    return t >= 0 ? mix(c, QColor(255, 255, 255, c.alpha()), t) : mix(c, QColor(0, 0, 0, c.alpha()), -t);
}

inline QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace styles
