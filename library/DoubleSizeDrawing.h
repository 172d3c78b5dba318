// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace picture {
class PictureLoader;
}

// A library style may come with a drawing of itself at twice the size, for
// screens at a device pixel ratio of 2: a PNG beside the style, named after it
// with "@2x.png". The dot keeps that file out of the style list, which shows
// only names without one; the set list shows folders only, so it never sees it.
namespace library {

// Where the 2x drawing of the style at stylePath lies, whether or not it is there.
inline QString doubleSizeDrawingPath(const QString& stylePath)
{
    return stylePath + QStringLiteral("@2x.png");
}

// The path of the style's 2x drawing, or an empty string when it has none. A
// name with a dot is no style (a picture from disk, or a 2x drawing itself),
// so it has none either.
QString findDoubleSizeDrawing(const QString& stylePath);

// The style's 2x drawing as the loader reads it, or a null image when it has
// none, it cannot be read, or it is not exactly twice styleSize.
QImage loadDoubleSizeDrawing(const QString& stylePath, const QSize& styleSize,
                             picture::PictureLoader& loader);

} // namespace library
