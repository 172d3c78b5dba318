#pragma once

#include "library/picture/LoadedPicture.h"

#include <QString>

namespace picture {

// Reads a picture file, its format found from the content (style files carry
// no extension): BMP in all its variants, RLE-compressed BMP, ICO (its largest
// image), JPEG (EXIF orientation applied), PNG (the library's styles), WMF
// and EMF; any other format is refused. Never throws; damaged files come back
// as an error, sound ones beyond the limits as too large. Metafiles are
// decoded by the helper program beside the running executable (see
// MetafileClient.h).
LoadedPicture loadPicture(const QString& path);

// The same for bytes already read.
LoadedPicture loadPictureData(const QByteArray& bytes);

} // namespace picture
