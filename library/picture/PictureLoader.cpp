#include "library/picture/PictureLoader.h"

#include <QImageReader>

namespace picture {

LoadedPicture loadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        return {QImage(), reader.errorString()};
    }
    return {std::move(image), QString()};
}

} // namespace picture
