// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace convertertest {

// An opaque picture with detail in both directions, so that flipped rows,
// swapped channels or shifted columns all show.
QImage opaquePicture(int width, int height);

// A shaped button: fully transparent corners, a soft edge of partial alpha and
// an opaque middle, in ARGB32 (not premultiplied).
QImage shapedPicture(int width, int height);

// The picture as a 32-bit BMP with a version-5 header and an alpha mask,
// bottom-up rows, as the wizard writes a picture with transparency.
QByteArray bitmap32(const QImage& picture);

// The picture as a 24-bit BMP written by Qt.
QByteArray bitmap24(const QImage& picture);

// What a format without alpha should hold: the picture over white.
QImage flattenedOnWhite(const QImage& picture);

bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace convertertest
