// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/Twips.h"

// The preview area's limits, in twips: a picture opened from disk that is
// larger is refused with "That picture is too large!". A picture of exactly
// this size fits. No Qt here: the command line's front program says it too.
namespace library {

inline constexpr float maxBackgroundWidthTwips = 4380;
inline constexpr float maxBackgroundHeightTwips = 930;

// The same in pixels (292 x 62), for messages.
inline constexpr int largestBackgroundWidth =
    static_cast<int>(render::pixelsFromTwips(maxBackgroundWidthTwips));
inline constexpr int largestBackgroundHeight =
    static_cast<int>(render::pixelsFromTwips(maxBackgroundHeightTwips));

inline bool fitsAsBackground(int width, int height)
{
    return render::twipsFromPixels(static_cast<float>(width)) <= maxBackgroundWidthTwips &&
           render::twipsFromPixels(static_cast<float>(height)) <= maxBackgroundHeightTwips;
}

} // namespace library
