// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Fixtures.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPainter>

namespace convertertest {

QImage opaquePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, (x + y) % 2 ? 40 : 200));
        }
    }
    // A block in one corner only.
    QPainter(&picture).fillRect(0, 0, width / 4, height / 3, QColor(250, 250, 10));
    return picture;
}

QImage shapedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    const int edge = 6;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int distance = std::min({x, y, width - 1 - x, height - 1 - y});
            const int alpha = distance >= edge ? 255 : distance * 255 / edge;
            picture.setPixel(x, y,
                             qRgba((x * 9) % 256, 255 - (y * 5) % 256, y < height / 2 ? 30 : 220, alpha));
        }
    }
    return picture;
}

QByteArray bitmap32(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const quint32 fileHeaderSize = 14;
    const quint32 infoHeaderSize = 124;
    const quint32 pixelBytes = quint32(argb.width()) * quint32(argb.height()) * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(fileHeaderSize + infoHeaderSize + pixelBytes) << quint32(0)
        << quint32(fileHeaderSize + infoHeaderSize);
    out << infoHeaderSize << qint32(argb.width()) << qint32(argb.height()) << quint16(1) << quint16(32)
        << quint32(3) /* bit fields */ << pixelBytes << qint32(3780) << qint32(3780) << quint32(0)
        << quint32(0);
    out << quint32(0x00ff0000) << quint32(0x0000ff00) << quint32(0x000000ff) << quint32(0xff000000);
    out << quint32(0x73524742); // 'sRGB'
    for (int i = 0; i < 9 + 3; ++i) {
        out << quint32(0); // end points, gamma
    }
    out << quint32(4) /* pictures */ << quint32(0) << quint32(0) << quint32(0);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x]))
                << quint8(qAlpha(row[x]));
        }
    }
    return bytes;
}

QByteArray bitmap24(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

QImage flattenedOnWhite(const QImage& picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    return flat;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace convertertest
