// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "web/CornerRadius.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace web {

namespace {

// How far from the edge, in pixels, a walk from the corner meets the
// picture's body: each pixel counts by its transparency, so that an
// antialiased edge is measured finer than a whole pixel.
double transparentRun(const QImage& argb, QPoint from, QPoint step, int limit)
{
    double transparent = 0.0;
    for (int taken = 0; taken < limit; ++taken, from += step) {
        const int alpha = qAlpha(argb.pixel(from));
        transparent += 1.0 - alpha / 255.0;
        if (alpha == 255) {
            break;
        }
    }
    return transparent;
}

} // namespace

int cornerRadius(const QImage& picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel()) {
        return 0;
    }
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int limit = std::min(argb.width(), argb.height()) / 2;
    // A body inset from the edge leaves that much above its straight top
    // edge; a circular corner of radius r leaves r * (1 - 1/sqrt 2) more
    // of the diagonal.
    const double inset = transparentRun(argb, {argb.width() / 2, 0}, {0, 1}, limit);
    const double diagonal = transparentRun(argb, {0, 0}, {1, 1}, limit);
    const double radius = std::max(0.0, diagonal - inset) / (1.0 - 1.0 / std::sqrt(2.0));
    return std::min(limit, static_cast<int>(std::lround(radius)));
}

} // namespace web
