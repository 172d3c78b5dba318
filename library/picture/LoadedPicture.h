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

    static LoadedPicture refused(const QString& why) { return {QImage(), why}; }
};

} // namespace picture
