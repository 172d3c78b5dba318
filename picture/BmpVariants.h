// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace picture {

// The sound BMP variants that Qt's reader gets wrong, made right: bit-field
// pictures are decoded here (Qt scales every channel as if it were at most 8
// bits wide); 52- and 56-byte info headers, which Qt does not read, become
// 40-byte ones; a palette shorter than the bit depth allows is padded so that
// the pixels are read from where the file says they start.
struct BmpVariant
{
    QImage decoded;       // the picture, when it was decoded here
    QByteArray bytes;     // otherwise the file for Qt's reader: as given or rewritten
    int paletteSize = -1; // the entries the file really holds, when the palette was padded
};

// `file` has passed checkBmp().
BmpVariant normalizeBmp(const QByteArray& file);

// An info header of more than 40 bytes cut to 40, for readers that know no
// other (icon images); `dib` starts with the info header.
QByteArray withPlainInfoHeader(const QByteArray& dib);

} // namespace picture
