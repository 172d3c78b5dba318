// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/MetafileDecoder.h"

#include "picture/PictureFormat.h"

namespace picture {

LoadedPicture decodeMetafile(const QByteArray& bytes, const FontSupport& needFonts, bool withDrawing)
{
    switch (pictureFamily(bytes)) {
    case PictureFamily::Wmf:
        return decodeWmf(bytes, needFonts, withDrawing);
    case PictureFamily::Emf:
        return decodeEmf(bytes, needFonts);
    case PictureFamily::Raster:
        break;
    }
    return LoadedPicture::refused(QStringLiteral("Not a metafile"));
}

} // namespace picture
