// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/Backdrop.h"

namespace render {

namespace {

constexpr int square = 8;

void paintCheckerboard(QPainter& painter, const QRect& area)
{
    // The usual light greys of picture editors, so that neither a light nor a
    // dark button disappears into them.
    painter.fillRect(area, QColor(0xff, 0xff, 0xff));
    const QColor dark(0xcc, 0xcc, 0xcc);
    // Squares counted from the area's corner, so the pattern stands still
    // under the button whatever its position.
    for (int y = 0; y < area.height(); y += square) {
        for (int x = (y / square) % 2 == 0 ? square : 0; x < area.width(); x += 2 * square) {
            painter.fillRect(QRect(area.left() + x, area.top() + y, square, square).intersected(area), dark);
        }
    }
}

} // namespace

void paintBackdrop(QPainter& painter, const QRect& area, Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::WindowColor:
        return;
    case Backdrop::Checkerboard:
        paintCheckerboard(painter, area);
        return;
    case Backdrop::White:
        painter.fillRect(area, Qt::white);
        return;
    case Backdrop::Black:
        painter.fillRect(area, Qt::black);
        return;
    }
}

} // namespace render
