#include "library/picture/MetafileDecoder.h"

#include "library/picture/PictureFormat.h"

namespace picture {

LoadedPicture decodeMetafile(const QByteArray& bytes)
{
    switch (pictureFamily(bytes)) {
    case PictureFamily::Wmf:
        return decodeWmf(bytes);
    case PictureFamily::Emf:
        return decodeEmf(bytes);
    case PictureFamily::Raster:
        break;
    }
    return LoadedPicture::refused(QStringLiteral("Not a metafile"));
}

} // namespace picture
