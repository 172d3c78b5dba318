// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "library/BackgroundBounds.h"

#include <QSize>

namespace library {

inline constexpr QSize largestBackground(largestBackgroundWidth, largestBackgroundHeight);

inline bool fitsAsBackground(QSize pixels)
{
    return fitsAsBackground(pixels.width(), pixels.height());
}

} // namespace library
