// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace picture {

// The size a raster picture file (BMP, JPEG with its EXIF orientation, PNG)
// says it has, read from its header without decoding a pixel: what a caller
// with limits of its own looks at before paying for the decoding. Nothing
// for an icon, a metafile, a file that cannot be read or a header that gives
// no size; the loader then says why, or decodes it.
std::optional<QSize> headerSize(const QString& path);

} // namespace picture
