#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picture {

// Damage that Qt's BMP reader lets through. Each returns an empty string when
// the file is sound, else what is wrong with it.

// The headers, and whether the file holds all the pixel data they announce
// (uncompressed) or a run-length stream that stays inside the picture and ends
// properly (RLE4, RLE8).
QString bmpStructureProblem(const QByteArray& bytes);

// A palette picture whose pixels point past the end of its palette.
QString paletteProblem(const QImage& image);

} // namespace picture
