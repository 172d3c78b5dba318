// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picture {

// Damage that Qt's BMP reader lets through.

struct BmpCheck
{
    QString problem;       // empty when the file is sound
    QByteArray repaired;   // the file to decode instead, when not empty
    bool tooLarge = false; // beyond the limits, its pixel data all there
};

// The headers, and whether the file holds all the pixel data they announce
// (uncompressed) or a run-length stream that stays inside the picture and ends
// properly (RLE4, RLE8). A sound RLE file comes back repaired: the pixels its
// stream skips are given palette index 0, where Qt would leave them
// uninitialised.
BmpCheck checkBmp(const QByteArray& bytes);

// A palette picture whose pixels point past the end of its palette: the
// image's own, or the first `paletteSize` entries where that is given.
QString paletteProblem(const QImage& image, int paletteSize = -1);

} // namespace picture
