// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace output {

// True when some pixel of image is not fully opaque; a format with an alpha
// channel whose pixels are all opaque does not count.
bool hasTransparency(const QImage& image);

// The image as writeBitmap lays it out, before it becomes a file: 32-bit rows
// (Format_ARGB32 with straight alpha when it has transparency, Format_RGB32
// otherwise) and the dots a metre its header gives. A bitmap with alpha also
// names the sRGB colour space, with the intent meant for pictures. Null
// pixels when there is no image. A reader that takes the same pixels in
// another byte order names the formats it takes instead, for one conversion.
struct BitmapLayout
{
    QImage pixels;
    bool hasAlpha = false;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};
BitmapLayout bitmapLayout(const QImage& image, QImage::Format withAlpha = QImage::Format_ARGB32,
                          QImage::Format opaque = QImage::Format_RGB32);

// The image as a Windows bitmap file in memory, in the form writeBitmap
// writes; empty when there is no image or it cannot be encoded.
QByteArray bitmapBytes(const QImage& image);

// Writes image as a Windows bitmap, replacing path only once the whole file is
// written. An image with transparency becomes a 32-bit bitmap with a version-5
// header and an alpha mask (straight, not premultiplied, alpha); any other
// image a 24-bit bitmap. Returns an empty string on success, otherwise why not.
QString writeBitmap(const QImage& image, const QString& path);

} // namespace output
