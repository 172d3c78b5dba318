#include "library/picture/PictureLoader.h"

#include "library/picture/MetafileClient.h"
#include "library/picture/PictureFormat.h"
#include "library/picture/PictureLimits.h"
#include "library/picture/RasterDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <functional>

namespace picture {

namespace {

LoadedPicture loadFile(const QString& path, const std::function<LoadedPicture(const QByteArray&)>& data)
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
    return data(bytes);
}

LoadedPicture loadData(const QByteArray& bytes,
                       const std::function<LoadedPicture(const QByteArray&)>& metafile)
{
    if (bytes.isEmpty()) {
        return LoadedPicture::refused(QStringLiteral("The file is empty"));
    }
    switch (pictureFamily(bytes)) {
    case PictureFamily::Wmf:
    case PictureFamily::Emf:
        return metafile(bytes);
    case PictureFamily::Raster:
        break;
    }
    return decodeRaster(bytes);
}

LoadedPicture oneShotHelper(const QByteArray& bytes)
{
    return decodeMetafileInHelper(bytes);
}

} // namespace

LoadedPicture loadPicture(const QString& path)
{
    return loadFile(path, loadPictureData);
}

LoadedPicture loadPictureData(const QByteArray& bytes)
{
    return loadData(bytes, oneShotHelper);
}

LoadedPicture PictureLoader::load(const QString& path)
{
    return loadFile(path, [this](const QByteArray& bytes) { return loadData(bytes); });
}

LoadedPicture PictureLoader::loadData(const QByteArray& bytes)
{
    return picture::loadData(bytes, [this](const QByteArray& file) { return m_helper.decode(file); });
}

void PictureLoader::warmUp()
{
    m_helper.start();
    preloadImagePlugins();
}

void preloadImagePlugins()
{
    // Asking a reader of each format about a few bytes loads its plugin.
    for (const char* format : {"jpeg", "ico"}) {
        QBuffer buffer;
        buffer.setData(QByteArray(16, '\0'));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.canRead();
    }
}

} // namespace picture
