#pragma once

#include <QImage>
#include <QString>

namespace picture {

// A decoded picture, or why there is none. A file that fails to decode is an
// answer, not an exception: the caller decides what the user sees.
struct LoadedPicture
{
    QImage image;
    QString error; // empty when image holds the picture

    bool ok() const { return !image.isNull(); }
};

// Reads a picture file, its format found from the content (style files carry
// no extension). Never throws; damaged and oversized files come back as an
// error.
LoadedPicture loadPicture(const QString& path);

} // namespace picture
