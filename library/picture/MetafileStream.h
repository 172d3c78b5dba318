#pragma once

#include <QByteArray>
#include <QImage>

namespace picture {

// How the metafile helper hands a picture back over its pipe: a magic word,
// width and height (32-bit little-endian), then the rows as 32-bit RGB pixels.
// The reader checks every field against the limits before it trusts it.
QByteArray encodePictureStream(const QImage& image);
QImage decodePictureStream(const QByteArray& stream);

} // namespace picture
