#pragma once

#include <QByteArray>

namespace picture {

// The three ways a picture file is decoded, told apart by its first bytes.
enum class PictureFamily {
    Raster, // BMP, RLE, ICO, JPG: Qt's readers
    Wmf,    // Windows metafile, with or without the placeable header
    Emf,    // enhanced metafile
};

PictureFamily pictureFamily(const QByteArray& bytes);

} // namespace picture
