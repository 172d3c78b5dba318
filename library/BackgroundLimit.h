// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/Twips.h"

#include <QSize>

namespace library {

// The preview area's limits, in twips: a picture opened from disk that is
// larger is refused with "That picture is too large!". A picture of exactly
// this size fits.
inline constexpr float maxBackgroundWidthTwips = 4380;
inline constexpr float maxBackgroundHeightTwips = 930;

// The same in pixels (292 x 62), for messages.
inline constexpr QSize largestBackground(static_cast<int>(render::pixelsFromTwips(maxBackgroundWidthTwips)),
                                         static_cast<int>(render::pixelsFromTwips(maxBackgroundHeightTwips)));

inline bool fitsAsBackground(QSize pixels)
{
    return render::twipsFromPixels(static_cast<float>(pixels.width())) <= maxBackgroundWidthTwips &&
           render::twipsFromPixels(static_cast<float>(pixels.height())) <= maxBackgroundHeightTwips;
}

} // namespace library
