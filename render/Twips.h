// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// The window is laid out in twips at a fixed 15 twips per pixel, whatever the
// screen; HiDPI scaling is Qt's job on top of these logical pixels.
namespace render {

inline constexpr float twipsPerPixel = 15.0f;

constexpr float pixelsFromTwips(float twips)
{
    return twips / twipsPerPixel;
}
constexpr float twipsFromPixels(float pixels)
{
    return pixels * twipsPerPixel;
}

} // namespace render
