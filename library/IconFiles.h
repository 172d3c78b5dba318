// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "library/IconTheme.h"
#include "picture/PictureLoader.h"
#include "render/CaptionIcon.h"

#include <QString>
#include <variant>

// Caption icons from where a user names them: a name of the icon theme, or
// a file. A file is read with the picture loader's limits and refusals: an
// SVG file through the SVG helper, any other through the loader itself.
namespace library {

struct IconRefusal
{
    QString why;
    // A sound file beyond the bounds, which the user is told is too large.
    bool tooLarge = false;
};

using IconOrRefusal = std::variant<render::CaptionIcon, IconRefusal>;

// A raster icon larger than this a side is made this small when it is read:
// no icon is drawn larger, even at 3x.
inline constexpr int largestIconPicture = 1024;

IconOrRefusal iconFromFile(const QString& path, picture::PictureLoader& loader);

// A text with a slash is a file; else a name of the theme, else a file of
// that name; else it is refused as no icon at all.
IconOrRefusal iconNamed(const QString& nameOrFile, const IconTheme& theme, picture::PictureLoader& loader);

} // namespace library
