// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>

namespace cli {

// The wizard's preview area: a picture opened from disk larger than this is
// refused there with "That picture is too large!", and so it is here.
inline constexpr QSize largestBackground(292, 62);

inline bool fitsAsBackground(QSize size)
{
    return size.width() <= largestBackground.width() && size.height() <= largestBackground.height();
}

} // namespace cli
