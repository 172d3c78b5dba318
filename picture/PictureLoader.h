// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "picture/LoadedPicture.h"
#include "picture/MetafileHelper.h"

#include <QString>
#include <variant>

namespace picture {

// Reads a picture file, its format found from the content (style files carry
// no extension): BMP in all its variants, RLE-compressed BMP, ICO (its largest
// image), JPEG (EXIF orientation applied), PNG (the library's styles), WMF
// and EMF; any other format is refused. Never throws; damaged files come back
// as an error, sound ones beyond the limits as too large. Metafiles are
// decoded by the helper program beside the running executable (see
// MetafileHelper.h), here one started for the one picture and stopped again,
// without its drawing as vectors.
LoadedPicture loadPicture(const QString& path);

// The file's bytes as loadPicture reads them, or why they are not read: only
// a plain file within the file size bound.
std::variant<QByteArray, LoadedPicture> readPictureFile(const QString& path);

// The same for bytes already read.
LoadedPicture loadPictureData(const QByteArray& bytes);

// Whether path names a file that may be opened to be read as a picture: a
// regular file outside the pseudo file systems. A pipe would hold its
// opening until someone writes, a device or a "file" of /proc (/proc/kmsg)
// the reading, maybe for ever.
bool isPlainFile(const QString& path);

// What the loader says of a file that is not one.
QString notAPictureFile();

// The same for many pictures, such as a window's whole run or a batch:
// metafiles go to one helper kept ready, so that each pays neither for
// starting it nor for moving the picture through a pipe; a metafile comes
// with its drawing as vectors, for a button written as SVG. Bound to the
// thread that uses it; its helper is stopped with it.
class PictureLoader
{
public:
    LoadedPicture load(const QString& path);
    LoadedPicture loadData(const QByteArray& bytes);

    // For after the window's first paint, so that the first picture opened
    // pays for none of it: starts the metafile helper in the background and
    // loads Qt's image plugins.
    void warmUp();

private:
    MetafileHelper m_helper;
};

// Loads the image plugins of the formats read here (JPEG and ICO; BMP is
// built in), which Qt otherwise loads on the first picture of each.
void preloadImagePlugins();

} // namespace picture
