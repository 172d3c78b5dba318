#include "library/picture/BmpChecks.h"

#include <QtEndian>
#include <cstdlib>

namespace picture {

namespace {

constexpr qsizetype fileHeaderBytes = 14;

qint64 u32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
qint64 s32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}
int u16At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

bool knownInfoHeaderSize(qint64 size)
{
    switch (size) {
    case 12:  // OS/2 1.x, BITMAPCOREHEADER
    case 16:  // OS/2 2.x, short form
    case 40:  // BITMAPINFOHEADER
    case 52:  // with RGB masks
    case 56:  // with RGBA masks
    case 64:  // OS/2 2.x
    case 108: // BITMAPV4HEADER
    case 124: // BITMAPV5HEADER
        return true;
    default:
        return false;
    }
}

// Walks an RLE4 or RLE8 stream as a decoder would, without drawing.
QString rleProblem(const QByteArray& bytes, qint64 start, qint64 width, qint64 height, bool rle4)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qint64 end = bytes.size();
    qint64 at = start;
    qint64 x = 0;
    qint64 y = 0;
    while (at + 1 < end) {
        const int count = data[at];
        const int code = data[at + 1];
        at += 2;
        if (count > 0) {
            x += count;
            if (x > width) {
                return QStringLiteral("A run goes past the end of a line");
            }
            continue;
        }
        switch (code) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return QString();
        case 2: // delta
            if (at + 1 >= end) {
                return QStringLiteral("The run-length data is cut short");
            }
            x += data[at];
            y += data[at + 1];
            at += 2;
            if (x > width || y > height) {
                return QStringLiteral("A jump leaves the picture");
            }
            break;
        default: { // literal pixels, padded to a word
            const qint64 literalBytes = rle4 ? (code + 1) / 2 : code;
            at += literalBytes + (literalBytes & 1);
            if (at > end) {
                return QStringLiteral("The run-length data is cut short");
            }
            x += code;
            if (x > width) {
                return QStringLiteral("A run goes past the end of a line");
            }
            break;
        }
        }
        if (y > height) {
            return QStringLiteral("The run-length data runs past the last line");
        }
    }
    // Some writers leave out the final end-of-bitmap; the last line reached is
    // then as good as one.
    return y >= height - 1 ? QString() : QStringLiteral("The run-length data is cut short");
}

} // namespace

QString bmpStructureProblem(const QByteArray& bytes)
{
    if (bytes.size() < fileHeaderBytes + 4) {
        return QStringLiteral("The bitmap header is cut short");
    }
    const qint64 pixelOffset = u32At(bytes, 10);
    const qint64 infoSize = u32At(bytes, fileHeaderBytes);
    if (!knownInfoHeaderSize(infoSize)) {
        return QStringLiteral("Unknown bitmap header");
    }
    if (bytes.size() < fileHeaderBytes + infoSize) {
        return QStringLiteral("The bitmap header is cut short");
    }
    const qsizetype h = fileHeaderBytes;
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    qint64 compression = 0;
    if (infoSize == 12) {
        width = u16At(bytes, h + 4);
        height = static_cast<qint16>(u16At(bytes, h + 6));
        bitCount = u16At(bytes, h + 10);
    } else {
        width = s32At(bytes, h + 4);
        height = s32At(bytes, h + 8);
        bitCount = u16At(bytes, h + 14);
        compression = infoSize >= 20 ? u32At(bytes, h + 16) : 0;
    }
    height = std::llabs(height);
    if (width <= 0 || height <= 0) {
        return QStringLiteral("The bitmap has no pixels");
    }
    if (pixelOffset < fileHeaderBytes + infoSize || pixelOffset > bytes.size()) {
        return QStringLiteral("The pixel data lies outside the file");
    }
    switch (compression) {
    case 0:   // uncompressed
    case 3:   // bit fields
    case 6: { // alpha bit fields
        const qint64 rowBytes = ((width * bitCount + 31) / 32) * 4;
        if (pixelOffset + rowBytes * height > bytes.size()) {
            return QStringLiteral("The pixel data is cut short");
        }
        return QString();
    }
    case 1:
        return bitCount == 8 ? rleProblem(bytes, pixelOffset, width, height, false)
                             : QStringLiteral("RLE8 needs 8 bits a pixel");
    case 2:
        return bitCount == 4 ? rleProblem(bytes, pixelOffset, width, height, true)
                             : QStringLiteral("RLE4 needs 4 bits a pixel");
    default:
        return QString(); // left to Qt, which refuses what it cannot read
    }
}

QString paletteProblem(const QImage& image)
{
    if (image.format() != QImage::Format_Indexed8) {
        return QString();
    }
    const int colours = image.colorCount();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= colours) {
                return QStringLiteral("A pixel points past the end of the palette");
            }
        }
    }
    return QString();
}

} // namespace picture
