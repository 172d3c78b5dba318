// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

namespace picture {

// The fields of a bitmap's info header that decoding depends on, read from
// any of its sizes (12 to 124 bytes). Offsets are from the start of the
// info header, so the same reader serves BMP files and icon images.
struct BmpHeader
{
    qint64 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0; // negative for rows stored top-down
    int bitCount = 0;
    qint64 compression = 0;
    qint64 colorsUsed = 0;
    // Red, green, blue and alpha masks, where the header or the words after
    // a 40-byte header give them; all zero otherwise.
    std::array<quint32, 4> masks{};

    bool isCore() const { return infoSize == 12; }
    bool hasBitFields() const
    {
        return (compression == 3 || compression == 6) && masks[0] | masks[1] | masks[2];
    }
    // Bytes a palette entry takes: three in the OS/2 1.x form, four otherwise.
    int paletteEntryBytes() const { return isCore() ? 3 : 4; }
    // How many palette entries a reader expects before the pixels.
    qint64 paletteEntries() const;
    // Where the palette starts, after the header and any mask words.
    qint64 paletteStart() const;
};

// Reads the info header at `at`; nothing when it is cut short.
std::optional<BmpHeader> readBmpHeader(const QByteArray& bytes, qsizetype at);

} // namespace picture
