// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace picture {

// The EMF-to-SVG library reads the window and viewport extents only from the
// records that set them, and knows neither the fixed mapping modes, nor the
// scaling records, nor that a restored device context brings its mapping
// back: a drawing that sets only its window extent then maps every point to
// the origin, one in low metric units lands upside down off the picture.
// Gives the records with the whole mapping in force written out wherever it
// changes that way (a fixed mode as the anisotropic mapping it amounts to),
// and without extents set while a fixed mode ignores them. Empty when the
// record stream is not well formed.
//
// Pens are written as the one kind whose width it honours, so that lines
// come out as wide as the format says, and no thinner than one pixel of the
// picture: `pictureScale` is the picture's pixels per reference-device pixel.
// Turned text has its reference point moved to where the converter, which
// turns it about the wrong point, then draws it right.
QByteArray normalizedForConverter(const QByteArray& emf, double pictureScale);

} // namespace picture
