// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture/LoadedPicture.h"
#include "picture/MetafileDecoder.h"

#include <QByteArray>
#include <functional>

namespace picture {

// Where the helper serves its requests (MetafileStream.h): read from
// `requests`, answered on `answers`, each picture left in the memory file
// `pictures`.
struct ServedDescriptors
{
    int requests;
    int answers;
    int pictures;
};

// Draws a file; the second argument asks for its drawing as vectors too.
using MetafileDrawing = std::function<LoadedPicture(const QByteArray&, bool)>;

// Serves one request after another until the requests end: 0 then, 1 when a
// request is not one, is cut short, or its answer cannot be written. Fonts
// are made ready with `needFonts` once the helper has waited a while for
// work.
int serveMetafiles(const ServedDescriptors& descriptors, const MetafileDrawing& draw,
                   const FontSupport& needFonts);

} // namespace picture
