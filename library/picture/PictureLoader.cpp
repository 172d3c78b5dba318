#include "library/picture/PictureLoader.h"

#include "library/picture/MetafileClient.h"
#include "library/picture/PictureFormat.h"
#include "library/picture/PictureLimits.h"
#include "library/picture/RasterDecoder.h"

#include <QFile>

namespace picture {

LoadedPicture loadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return LoadedPicture::refused(file.errorString());
    }
    // One read, bounded: the checks and the decoder see the same bytes.
    const QByteArray bytes = file.read(limits::maxFileBytes + 1);
    if (bytes.size() > limits::maxFileBytes) {
        return LoadedPicture::refused(QStringLiteral("The file is too large to be a picture"));
    }
    return loadPictureData(bytes);
}

LoadedPicture loadPictureData(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return LoadedPicture::refused(QStringLiteral("The file is empty"));
    }
    switch (pictureFamily(bytes)) {
    case PictureFamily::Wmf:
    case PictureFamily::Emf:
        return decodeMetafileInHelper(bytes);
    case PictureFamily::Raster:
        break;
    }
    return decodeRaster(bytes);
}

} // namespace picture
