#pragma once

#include "library/picture/LoadedPicture.h"

#include <QByteArray>

namespace picture {

// Metafiles drawn on a white ground at their size at 96 DPI. These run the
// metafile libraries in the calling process: the wizard itself reaches them
// only through the helper program (MetafileClient.h).
LoadedPicture decodeWmf(const QByteArray& bytes);
LoadedPicture decodeEmf(const QByteArray& bytes);

// Either of the two, chosen by the content; anything else is refused.
LoadedPicture decodeMetafile(const QByteArray& bytes);

} // namespace picture
