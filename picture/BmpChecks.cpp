// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/BmpChecks.h"

#include "picture/PictureLimits.h"

#include <QtEndian>
#include <algorithm>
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

// Zero-index pixels written as runs, for what a stream leaves undefined.
void appendBlankRun(QByteArray& out, qint64 pixels)
{
    while (pixels > 0) {
        const int run = static_cast<int>(std::min<qint64>(pixels, 255));
        out.append(char(run)).append('\0');
        pixels -= run;
    }
}

void appendEndOfLine(QByteArray& out)
{
    out.append('\0').append('\0');
}

// Walks an RLE4 or RLE8 stream as a decoder would. Qt leaves the pixels that a
// jump or an early end of line or bitmap skips uninitialised, so the stream
// is rewritten with those pixels as explicit runs of palette index 0, as a
// zeroed bitmap would hold them. Without `out`, only walked: that costs no
// more than the stream whatever size the header claims, so damage is told
// even in a picture too large to decode.
QString walkRle(const QByteArray& bytes, qint64 start, qint64 width, qint64 height, bool rle4,
                QByteArray* out)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qint64 end = bytes.size();
    if (out) {
        out->reserve(end - start + height * 4);
    }
    qint64 at = start;
    qint64 x = 0;
    qint64 y = 0;
    const auto finishLines = [&](qint64 toY) {
        for (; out && y < toY; ++y) {
            appendBlankRun(*out, width - x);
            appendEndOfLine(*out);
            x = 0;
        }
        x = y < toY ? 0 : x;
        y = std::max(y, toY);
    };
    const auto finishPicture = [&] {
        finishLines(height);
        if (out) {
            out->append('\0').append('\1');
        }
    };
    while (at + 1 < end) {
        const int count = data[at];
        const int code = data[at + 1];
        at += 2;
        if (count > 0) {
            x += count;
            if (x > width) {
                return QStringLiteral("A run goes past the end of a line");
            }
            if (out) {
                out->append(char(count)).append(char(code));
            }
            continue;
        }
        switch (code) {
        case 0:
            finishLines(y + 1);
            break;
        case 1:
            finishPicture();
            return QString();
        case 2: {
            if (at + 1 >= end) {
                return QStringLiteral("The run-length data is cut short");
            }
            const qint64 toX = x + data[at];
            const qint64 toY = y + data[at + 1];
            at += 2;
            if (toX > width || toY >= height) {
                return QStringLiteral("A jump leaves the picture");
            }
            finishLines(toY);
            if (out) {
                appendBlankRun(*out, toX - x);
            }
            x = toX;
            break;
        }
        default: {
            const qint64 literalBytes = rle4 ? (code + 1) / 2 : code;
            const qint64 padded = literalBytes + (literalBytes & 1);
            if (at + padded > end) {
                return QStringLiteral("The run-length data is cut short");
            }
            x += code;
            if (x > width) {
                return QStringLiteral("A run goes past the end of a line");
            }
            if (out) {
                out->append('\0').append(char(code)).append(bytes.constData() + at, padded);
            }
            at += padded;
            break;
        }
        }
        if (y > height) {
            return QStringLiteral("The run-length data runs past the last line");
        }
    }
    // Some writers leave out the final end-of-bitmap; a last line written to
    // its end is then as good as one.
    if (y < height - 1 || (y == height - 1 && x < width)) {
        return QStringLiteral("The run-length data is cut short");
    }
    finishPicture();
    return QString();
}

} // namespace

BmpCheck checkBmp(const QByteArray& bytes)
{
    if (bytes.size() < fileHeaderBytes + 4) {
        return {QStringLiteral("The bitmap header is cut short"), {}};
    }
    const qint64 pixelOffset = u32At(bytes, 10);
    const qint64 infoSize = u32At(bytes, fileHeaderBytes);
    if (!knownInfoHeaderSize(infoSize)) {
        return {QStringLiteral("Unknown bitmap header"), {}};
    }
    if (bytes.size() < fileHeaderBytes + infoSize) {
        return {QStringLiteral("The bitmap header is cut short"), {}};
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
        return {QStringLiteral("The bitmap has no pixels"), {}};
    }
    if (pixelOffset < fileHeaderBytes + infoSize || pixelOffset > bytes.size()) {
        return {QStringLiteral("The pixel data lies outside the file"), {}};
    }
    // Before anything is sized from the header. A picture too large is told
    // from a damaged one where the file can show it: all the pixels of an
    // uncompressed picture are there (divided, as the product may overflow),
    // a run-length stream walks the whole picture and stays inside it.
    if (!limits::sizeAllowed(width, height)) {
        const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
        const bool runLength = compression == 1 || compression == 2;
        const qint64 rowBytes = ((width * bitCount + 31) / 32) * 4;
        if (uncompressed && (rowBytes <= 0 || rowBytes > (bytes.size() - pixelOffset) / height)) {
            return {QStringLiteral("The pixel data is cut short"), {}};
        }
        if (runLength) {
            const QString problem = walkRle(bytes, pixelOffset, width, height, compression == 2, nullptr);
            if (!problem.isEmpty()) {
                return {problem, {}};
            }
        }
        return {QStringLiteral("The picture is larger than this program reads"), {}, true};
    }
    switch (compression) {
    case 0:   // uncompressed
    case 3:   // bit fields
    case 6: { // alpha bit fields
        const qint64 rowBytes = ((width * bitCount + 31) / 32) * 4;
        if (pixelOffset + rowBytes * height > bytes.size()) {
            return {QStringLiteral("The pixel data is cut short"), {}};
        }
        return {};
    }
    case 1:
    case 2: {
        const bool rle4 = compression == 2;
        if (bitCount != (rle4 ? 4 : 8)) {
            return {QStringLiteral("The run-length coding does not fit the bit depth"), {}};
        }
        QByteArray pixels;
        const QString problem = walkRle(bytes, pixelOffset, width, height, rle4, &pixels);
        if (!problem.isEmpty()) {
            return {problem, {}};
        }
        return {QString(), bytes.left(pixelOffset) + pixels};
    }
    default:
        return {}; // left to Qt, which refuses what it cannot read
    }
}

QString paletteProblem(const QImage& image, int paletteSize)
{
    if (image.format() != QImage::Format_Indexed8) {
        return QString();
    }
    const int colors = paletteSize >= 0 ? std::min(paletteSize, image.colorCount()) : image.colorCount();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= colors) {
                return QStringLiteral("A pixel points past the end of the palette");
            }
        }
    }
    return QString();
}

} // namespace picture
