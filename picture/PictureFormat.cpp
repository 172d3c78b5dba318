// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/PictureFormat.h"

#include "picture/MetafileSignature.h"

#include <QtEndian>

namespace picture {

namespace {

quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

PictureFamily pictureFamily(const QByteArray& bytes)
{
    switch (metafileKind(std::string_view(bytes.constData(), size_t(bytes.size())))) {
    case MetafileKind::Wmf:
        return PictureFamily::Wmf;
    case MetafileKind::Emf:
        return PictureFamily::Emf;
    case MetafileKind::None:
        break;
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
