// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPainter>
#include <QRect>

// What the preview lays the button on, so that its see-through parts show as
// they will on a page. The backdrop belongs to the preview only: it is never
// part of a button that is saved or copied.
namespace render {

enum class Backdrop { WindowColor, Checkerboard, White, Black };

// Fills area with the backdrop. The window color paints nothing: the frame
// behind shows through, so the preview stands on the window as the button
// will stand on one. The checkerboard's squares are 8
// units of the painter's coordinates, so they keep their size on the screen
// at any device pixel ratio.
void paintBackdrop(QPainter& painter, const QRect& area, Backdrop backdrop);

} // namespace render
