// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>

namespace picture {

// The three ways a picture file is decoded, told apart by its first bytes.
enum class PictureFamily {
    Raster, // BMP, RLE, ICO, JPG: Qt's readers
    Wmf,    // Windows metafile, with or without the placeable header
    Emf,    // enhanced metafile
};

PictureFamily pictureFamily(const QByteArray& bytes);

// The Qt reader for a raster picture of the formats the wizard opens (BMP and
// RLE, ICO, JPEG) or the library's own PNG styles, found from the first bytes
// whatever the file is called; nullptr for anything else. Qt reads many more
// formats (TIFF, GIF, WebP, SVG...), through libraries nobody here has
// fuzzed: those are refused rather than decoded inside the wizard.
const char* rasterReaderFormat(const QByteArray& bytes);

} // namespace picture
