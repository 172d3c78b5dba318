// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/PictureLoader.h"

#include "picture/PictureFormat.h"
#include "picture/PictureLimits.h"
#include "picture/RasterDecoder.h"
#include "platform/PseudoFileSystem.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <functional>

namespace picture {

namespace {

// A file over the size bound is never decoded, but one that starts as a
// picture of ours (a metafile, or a raster header that gives a size) is a
// picture too large, not a damaged file.
bool startsAsPicture(const QByteArray& head)
{
    if (pictureFamily(head) != PictureFamily::Raster) {
        return true;
    }
    const char* const format = rasterReaderFormat(head);
    if (format == nullptr) {
        return false;
    }
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return size.width() > 0 && size.height() != 0;
}

} // namespace

std::variant<QByteArray, LoadedPicture> readPictureFile(const QString& path)
{
    if (!isPlainFile(path)) {
        return LoadedPicture::refused(notAPictureFile());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return LoadedPicture::refused(file.errorString());
    }
    if (file.size() > limits::maxFileBytes) {
        constexpr qint64 headBytes = 64 * 1024;
        return startsAsPicture(file.read(headBytes))
                   ? LoadedPicture::beyondBounds(QStringLiteral("The file is too large to be read"))
                   : LoadedPicture::refused(QStringLiteral("The file is too large to be a picture"));
    }
    // One read, bounded: the checks and the decoder see the same bytes. It
    // asks for the file's size and a byte more (a file growing under us is
    // read no further), as a read reserves all it asks for up front.
    const QByteArray bytes = file.read(std::min(file.size(), limits::maxFileBytes) + 1);
    if (bytes.size() > limits::maxFileBytes) {
        return LoadedPicture::refused(QStringLiteral("The file is too large to be a picture"));
    }
    return bytes;
}

namespace {

LoadedPicture loadFile(const QString& path, const std::function<LoadedPicture(const QByteArray&)>& data)
{
    std::variant<QByteArray, LoadedPicture> read = readPictureFile(path);
    if (auto* refused = std::get_if<LoadedPicture>(&read)) {
        return std::move(*refused);
    }
    return data(std::get<QByteArray>(read));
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

LoadedPicture helperForOnePicture(const QByteArray& bytes)
{
    MetafileHelper helper;
    return helper.decode(bytes);
}

} // namespace

bool isPlainFile(const QString& path)
{
    return QFileInfo(path).isFile() && !platform::onPseudoFileSystem(path);
}

QString notAPictureFile()
{
    return QStringLiteral("Not a picture file");
}

LoadedPicture loadPicture(const QString& path)
{
    return loadFile(path, loadPictureData);
}

LoadedPicture loadPictureData(const QByteArray& bytes)
{
    return loadData(bytes, helperForOnePicture);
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
