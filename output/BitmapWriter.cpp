// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "output/BitmapWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace output {

namespace {

constexpr quint32 fileHeaderSize = 14;
constexpr quint32 v5HeaderSize = 124;
constexpr quint32 biBitfields = 3;
constexpr quint32 lcsSRgb = 0x73524742; // 'sRGB'
constexpr quint32 lcsGmImages = 4;
constexpr qint32 pixelsPerMeter = 3780; // 96 DPI

// Qt Format_ARGB32 keeps each pixel as 0xAARRGGBB in a 32-bit word, which
// little-endian memory holds as B, G, R, A: exactly what these masks describe.
void writeArgbBitmap(QDataStream& out, const BitmapLayout& layout)
{
    const QImage& argb = layout.pixels;
    const auto width = static_cast<quint32>(argb.width());
    const auto height = static_cast<quint32>(argb.height());
    const quint32 pixelBytes = width * height * 4;

    out.writeRawData("BM", 2);
    out << quint32(fileHeaderSize + v5HeaderSize + pixelBytes) << quint16(0) << quint16(0)
        << quint32(fileHeaderSize + v5HeaderSize);

    out << v5HeaderSize << qint32(width) << qint32(height) << quint16(1) << quint16(32) << biBitfields
        << pixelBytes << qint32(layout.dotsPerMeterX) << qint32(layout.dotsPerMeterY) << quint32(0)
        << quint32(0);
    out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000);
    out << lcsSRgb;
    for (int i = 0; i < 9 + 3; ++i) { // end points and gamma: unused with sRGB
        out << quint32(0);
    }
    out << lcsGmImages << quint32(0) << quint32(0) << quint32(0); // intent, profile data and size, reserved

    // Bottom-up rows, the form every reader takes.
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // Memory already holds each word little-endian: one copy a row.
            out.writeRawData(reinterpret_cast<const char*>(row), argb.width() * 4);
        } else {
            for (int x = 0; x < argb.width(); ++x) {
                out << row[x];
            }
        }
    }
}

} // namespace

bool hasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel()) {
        return false;
    }
    // Premultiplying keeps each pixel's alpha: a drawn button is read as it is.
    const bool readAsItIs =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage argb = readAsItIs ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) != 255) {
                return true;
            }
        }
    }
    return false;
}

BitmapLayout bitmapLayout(const QImage& image, QImage::Format withAlpha, QImage::Format opaque)
{
    if (image.isNull()) {
        return {};
    }
    if (hasTransparency(image)) {
        return {image.convertToFormat(withAlpha), true, pixelsPerMeter, pixelsPerMeter};
    }
    // Qt's own writer names the image's resolution in the header.
    return {image.convertToFormat(opaque), false, image.dotsPerMeterX(), image.dotsPerMeterY()};
}

QByteArray bitmapBytes(const QImage& image)
{
    const BitmapLayout layout = bitmapLayout(image);
    if (layout.pixels.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (layout.hasAlpha) {
        QDataStream out(&buffer);
        out.setByteOrder(QDataStream::LittleEndian);
        writeArgbBitmap(out, layout);
        if (out.status() != QDataStream::Ok) {
            return {};
        }
    } else if (!layout.pixels.save(&buffer, "BMP")) {
        return {};
    }
    return bytes;
}

QString writeBitmap(const QImage& image, const QString& path)
{
    if (image.isNull()) {
        return QStringLiteral("there is no picture to write");
    }
    const QByteArray bytes = bitmapBytes(image);
    if (bytes.isEmpty()) {
        return QStringLiteral("the bitmap could not be encoded");
    }
    // Written beside the target and renamed over it once complete, as
    // QSaveFile would, but without its flush to disk: the bitmap lives for one
    // conversion, and the flush cost more than the rest of the save.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return file.errorString().isEmpty() ? QStringLiteral("the bitmap could not be written")
                                            : file.errorString();
    }
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    file.setAutoRemove(false); // it is the target now
    return {};
}

} // namespace output
