// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/PictureFormat.h"

#include <QtEndian>

namespace picture {

namespace {

quint32 u32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

PictureFamily pictureFamily(const QByteArray& bytes)
{
    if (bytes.size() >= 44 && u32At(bytes, 0) == 1 && u32At(bytes, 40) == 0x464D4520u) { // " EMF"
        return PictureFamily::Emf;
    }
    if (bytes.size() >= 4 && u32At(bytes, 0) == 0x9AC6CDD7u) { // placeable header key
        return PictureFamily::Wmf;
    }
    // A bare WMF header: memory or disk metafile, 9 words long, version 1 or 3.
    if (bytes.size() >= 18) {
        const quint16 type = u16At(bytes, 0);
        const quint16 headerWords = u16At(bytes, 2);
        const quint16 version = u16At(bytes, 4);
        if ((type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300)) {
            return PictureFamily::Wmf;
        }
    }
    return PictureFamily::Raster;
}

const char* rasterReaderFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("BM")) {
        return "bmp";
    }
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    // Icon directory: reserved 0, type 1 (2 would be a cursor), one image or more.
    if (bytes.size() >= 6 && u16At(bytes, 0) == 0 && u16At(bytes, 2) == 1 && u16At(bytes, 4) > 0) {
        return "ico";
    }
    return nullptr;
}

} // namespace picture
