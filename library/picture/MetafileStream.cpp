#include "library/picture/MetafileStream.h"

#include "library/picture/PictureLimits.h"

#include <QtEndian>
#include <cstring>

namespace picture {

namespace {

constexpr char magic[4] = {'Q', 'M', 'F', '1'};
constexpr qsizetype headerBytes = 12;

} // namespace

QByteArray encodePictureStream(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QByteArray stream(headerBytes, '\0');
    std::memcpy(stream.data(), magic, 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), stream.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), stream.data() + 8);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    stream.reserve(headerBytes + rowBytes * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        stream.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    }
    return stream;
}

QImage decodePictureStream(const QByteArray& stream)
{
    if (stream.size() < headerBytes || std::memcmp(stream.constData(), magic, 4) != 0) {
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(stream.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(stream.constData() + 8);
    if (!limits::sizeAllowed(width, height) || stream.size() != headerBytes + qint64(width) * height * 4) {
        return {};
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const qsizetype rowBytes = qsizetype(width) * 4;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), stream.constData() + headerBytes + rowBytes * y, size_t(rowBytes));
    }
    return image;
}

} // namespace picture
