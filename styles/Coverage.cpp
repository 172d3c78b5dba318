// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/Coverage.h"

#include <QRegion>
#include <cmath>

namespace styles {

namespace {

// Runs paint with the clip narrowed to region, given in device pixels.
template <typename Paint> void clippedTo(QPainter& p, const QRegion& region, Paint paint)
{
    p.save();
    const QTransform transform = p.transform();
    p.resetTransform();
    p.setClipRegion(region, Qt::IntersectClip);
    p.setTransform(transform);
    paint();
    p.restore();
}

} // namespace

QRect wholePixelsInside(const QPainter& p, const QRectF& r)
{
    const QRectF device = p.transform().mapRect(r);
    const int left = static_cast<int>(std::ceil(device.left())) + 1;
    const int top = static_cast<int>(std::ceil(device.top())) + 1;
    const int right = static_cast<int>(std::floor(device.right())) - 1;
    const int bottom = static_cast<int>(std::floor(device.bottom())) - 1;
    return right > left && bottom > top ? QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) : QRect();
}

void fillWithin(QPainter& p, const QPainterPath& path, const QBrush& brush, const QRectF& reach)
{
    // Whole rows only: a gradient is worked out step by step along each span
    // from its start, so a span cut short on the left gives other values.
    const QRect rows = p.transform().mapRect(reach).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect across = p.transform().mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    clippedTo(p, QRegion(QRect(across.left(), rows.top(), across.width(), rows.height())),
              [&] { p.fillPath(path, brush); });
}

void fillAround(QPainter& p, const QPainterPath& path, const QBrush& brush, const QRect& hidden)
{
    if (hidden.isEmpty()) {
        p.fillPath(path, brush);
        return;
    }
    const QRect device = p.transform().mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    clippedTo(p, QRegion(device).subtracted(QRegion(hidden)), [&] { p.fillPath(path, brush); });
}

} // namespace styles
