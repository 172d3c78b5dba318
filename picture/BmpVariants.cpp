// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/BmpVariants.h"

#include "picture/BmpHeader.h"

#include <QtEndian>
#include <bit>

namespace picture {

namespace {

constexpr qsizetype fileHeaderBytes = 14;

// One channel of a bit-field pixel, scaled from its own width to 0..255.
struct Channel
{
    quint32 mask = 0;
    int shift = 0;
    quint32 maximum = 0;

    explicit Channel(quint32 m) : mask(m)
    {
        if (mask != 0) {
            shift = std::countr_zero(mask);
            maximum = mask >> shift;
        }
    }
    int value(quint32 pixel, int absent) const
    {
        if (maximum == 0) {
            return absent;
        }
        const quint64 raw = (pixel & mask) >> shift;
        return int((raw * 255 + maximum / 2) / maximum);
    }
};

QImage decodeBitFields(const QByteArray& file, const BmpHeader& header, qint64 pixelOffset)
{
    const int width = int(header.width);
    const int height = int(qAbs(header.height));
    const bool alpha = header.masks[3] != 0;
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    const Channel red(header.masks[0]);
    const Channel green(header.masks[1]);
    const Channel blue(header.masks[2]);
    const Channel opacity(header.masks[3]);
    const int pixelBytes = header.bitCount / 8;
    const qint64 rowBytes = ((qint64(width) * header.bitCount + 31) / 32) * 4;
    const bool topDown = header.height < 0;
    for (int row = 0; row < height; ++row) {
        const char* in = file.constData() + pixelOffset + rowBytes * row;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : height - 1 - row));
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = pixelBytes == 2 ? qFromLittleEndian<quint16>(in + x * 2)
                                                  : qFromLittleEndian<quint32>(in + x * 4);
            out[x] = qRgba(red.value(pixel, 0), green.value(pixel, 0), blue.value(pixel, 0),
                           opacity.value(pixel, 255));
        }
    }
    return image;
}

// The palette padded with black entries up to what the header announces,
// and the pixel offset moved past them.
QByteArray withFullPalette(const QByteArray& file, qint64 pixelOffset, qint64 missingBytes)
{
    QByteArray padded = file.left(pixelOffset);
    padded.append(QByteArray(missingBytes, '\0'));
    padded.append(file.constData() + pixelOffset, file.size() - pixelOffset);
    qToLittleEndian<quint32>(quint32(pixelOffset + missingBytes), padded.data() + 10);
    return padded;
}

} // namespace

QByteArray withPlainInfoHeader(const QByteArray& dib)
{
    const qint64 infoSize = dib.size() >= 4 ? qFromLittleEndian<quint32>(dib.constData()) : 0;
    if (infoSize <= 40 || dib.size() < infoSize) {
        return dib;
    }
    QByteArray plain = dib.left(40);
    qToLittleEndian<quint32>(40, plain.data());
    plain.append(dib.constData() + infoSize, dib.size() - infoSize);
    return plain;
}

BmpVariant normalizeBmp(const QByteArray& file)
{
    const std::optional<BmpHeader> header = readBmpHeader(file, fileHeaderBytes);
    if (!header || file.size() < fileHeaderBytes + 4) {
        return {{}, file};
    }
    const qint64 pixelOffset = qFromLittleEndian<quint32>(file.constData() + 10);
    if ((header->bitCount == 16 || header->bitCount == 32) && header->hasBitFields()) {
        return {decodeBitFields(file, *header, pixelOffset), {}};
    }
    QByteArray bytes = file;
    qint64 offset = pixelOffset;
    if (header->infoSize == 52 || header->infoSize == 56) {
        const qint64 dropped = header->infoSize - 40;
        bytes = file.left(fileHeaderBytes) + withPlainInfoHeader(file.mid(fileHeaderBytes));
        offset -= dropped;
        qToLittleEndian<quint32>(quint32(offset), bytes.data() + 10);
    }
    const bool paletted = header->bitCount <= 8 && header->compression <= 2;
    if (paletted) {
        const qint64 start = fileHeaderBytes +
                             (header->infoSize == 52 || header->infoSize == 56 ? 40 : header->paletteStart());
        const qint64 entryBytes = header->paletteEntryBytes();
        const qint64 held = offset > start ? (offset - start) / entryBytes : 0;
        const qint64 announced = header->paletteEntries();
        if (held < announced && offset >= start) {
            const qint64 missing = announced * entryBytes - (offset - start);
            return {{}, withFullPalette(bytes, offset, missing), int(held)};
        }
    }
    return {{}, bytes};
}

} // namespace picture
