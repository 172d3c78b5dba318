// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/IconChoice.h"

#include "picture/BmpHeader.h"
#include "picture/BmpVariants.h"

#include <QtEndian>
#include <optional>

namespace picture {

namespace {

constexpr qsizetype directoryBytes = 6;
constexpr qsizetype entryBytes = 16;

struct IconImage
{
    qint64 area = 0;
    int depth = 0;
    bool png = false;
};

std::optional<IconImage> describe(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n")) {
        if (data.size() < 26) {
            return std::nullopt;
        }
        const qint64 width = qFromBigEndian<quint32>(data.constData() + 16);
        const qint64 height = qFromBigEndian<quint32>(data.constData() + 20);
        const int bitDepth = quint8(data.at(24));
        static constexpr int channels[7] = {1, 0, 3, 1, 2, 0, 4};
        const int colorType = quint8(data.at(25));
        const int depth = colorType < 7 ? bitDepth * channels[colorType] : 0;
        return IconImage{width * height, depth, true};
    }
    const std::optional<BmpHeader> header = readBmpHeader(data, 0);
    if (!header) {
        return std::nullopt;
    }
    // The height counts the colour rows and the mask rows.
    return IconImage{qAbs(header->width) * (qAbs(header->height) / 2), header->bitCount, false};
}

} // namespace

QByteArray chosenIconImage(const QByteArray& bytes)
{
    if (bytes.size() < directoryBytes || qFromLittleEndian<quint16>(bytes.constData()) != 0) {
        return {};
    }
    const int type = qFromLittleEndian<quint16>(bytes.constData() + 2);
    const int count = qFromLittleEndian<quint16>(bytes.constData() + 4);
    if ((type != 1 && type != 2) || count == 0 || bytes.size() < directoryBytes + count * entryBytes) {
        return {};
    }
    int best = -1;
    IconImage bestImage;
    QByteArray bestData;
    for (int index = 0; index < count; ++index) {
        const char* entry = bytes.constData() + directoryBytes + index * entryBytes;
        const qint64 size = qFromLittleEndian<quint32>(entry + 8);
        const qint64 offset = qFromLittleEndian<quint32>(entry + 12);
        if (offset < directoryBytes || size <= 0 || offset + size > bytes.size()) {
            return {};
        }
        const QByteArray data = bytes.mid(offset, size);
        const std::optional<IconImage> image = describe(data);
        if (!image) {
            return {};
        }
        if (best < 0 || image->area > bestImage.area ||
            (image->area == bestImage.area && image->depth > bestImage.depth)) {
            best = index;
            bestImage = *image;
            bestData = data;
        }
    }
    const QByteArray image = bestImage.png ? bestData : withPlainInfoHeader(bestData);
    QByteArray single = bytes.left(4);
    single.append(char(1)).append(char(0));
    single.append(bytes.constData() + directoryBytes + best * entryBytes, entryBytes);
    qToLittleEndian<quint32>(quint32(image.size()), single.data() + directoryBytes + 8);
    qToLittleEndian<quint32>(quint32(directoryBytes + entryBytes), single.data() + directoryBytes + 12);
    single.append(image);
    return single;
}

} // namespace picture
