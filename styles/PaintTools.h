// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>

namespace styles {

inline QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Top to bottom over the rectangle.
inline QLinearGradient vertical(const QRectF& r)
{
    return QLinearGradient(r.topLeft(), r.bottomLeft());
}

} // namespace styles
