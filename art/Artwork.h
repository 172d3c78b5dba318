// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>

// The program's own pictures: the window icon, the title banner, the
// converter credit's logo, the hand cursor, the six caption-mode bitmaps and
// the preview's default picture.
namespace art {

enum class CaptionMode { Single, Double, Triple, Left, Center, Right };

// 20 x 20, 24-bit: black bars two pixels high on gray 185.
QImage captionMode(CaptionMode mode);

// 16 x 16 and 32 x 32.
QIcon windowIcon();

// 250 x 37, 24-bit; at scale 2, 500 x 74 drawn from the same source.
QImage titleBanner(int scale = 1);

// 48 x 34; at scale 2, 96 x 68 drawn from the same source.
QImage converterLogo(int scale = 1);

// 32 x 32, a hand with the index finger pointing up; the fingertip is the hot spot.
QImage handCursor();

// The contrast warning's sign, 64 x 64 with alpha: ready pixels, to be scaled
// down to the sign's size, where the style's own icon would be looked up in
// the icon theme at start-up.
QImage warningSign();
inline constexpr QPoint handHotSpot{10, 8};

// 100 x 30, 24-bit: a 92 x 22 black rectangle at (2, 2) on white.
QImage defaultPreviewPicture();

} // namespace art
