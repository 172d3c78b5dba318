// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/BmpHeader.h"

#include <QtEndian>

namespace picture {

qint64 BmpHeader::paletteEntries() const
{
    if (bitCount > 8) {
        return 0;
    }
    const qint64 full = qint64(1) << bitCount;
    return colorsUsed > 0 && colorsUsed < full && !isCore() ? colorsUsed : full;
}

qint64 BmpHeader::paletteStart() const
{
    // A 40-byte header is followed by its masks: three words, four with
    // alpha bit fields.
    if (infoSize == 40 && compression == 3) {
        return infoSize + 12;
    }
    if (infoSize == 40 && compression == 6) {
        return infoSize + 16;
    }
    return infoSize;
}

std::optional<BmpHeader> readBmpHeader(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || bytes.size() < at + 4) {
        return std::nullopt;
    }
    const char* d = bytes.constData() + at;
    BmpHeader h;
    h.infoSize = qFromLittleEndian<quint32>(d);
    if (h.infoSize < 12 || bytes.size() - at < h.infoSize) {
        return std::nullopt;
    }
    if (h.isCore()) {
        h.width = qFromLittleEndian<quint16>(d + 4);
        h.height = qFromLittleEndian<qint16>(d + 6);
        h.bitCount = qFromLittleEndian<quint16>(d + 10);
        return h;
    }
    if (h.infoSize < 16) {
        return std::nullopt;
    }
    h.width = qFromLittleEndian<qint32>(d + 4);
    h.height = qFromLittleEndian<qint32>(d + 8);
    h.bitCount = qFromLittleEndian<quint16>(d + 14);
    h.compression = h.infoSize >= 20 ? qFromLittleEndian<quint32>(d + 16) : 0;
    h.colorsUsed = h.infoSize >= 36 ? qFromLittleEndian<quint32>(d + 32) : 0;
    // Masks live in the header from 52 bytes on (alpha from 56), or in the
    // words right after a 40-byte one.
    const qint64 maskWords = h.infoSize >= 52     ? (h.infoSize >= 56 ? 4 : 3)
                             : h.infoSize != 40   ? 0
                             : h.compression == 3 ? 3
                             : h.compression == 6 ? 4
                                                  : 0;
    if (maskWords > 0 && bytes.size() - at < 40 + maskWords * 4) {
        return std::nullopt;
    }
    for (qint64 i = 0; i < maskWords; ++i) {
        h.masks[size_t(i)] = qFromLittleEndian<quint32>(d + 40 + i * 4);
    }
    return h;
}

} // namespace picture
