// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "converter/PngEncoding.h"

#include <QByteArray>
#include <QImage>

namespace vector {

// How pictures embedded in an SVG are compressed (see bench_embedded_png for
// the time and size of each choice on the library's grain and textures).
conv32::PngCompression embeddedCompression();

// The picture as PNG data with its pixels as they are: 8-bit RGB when it is
// opaque, RGBA otherwise. Empty if it could not be encoded.
QByteArray embeddedPng(const QImage& picture,
                       const conv32::PngCompression& compression = embeddedCompression());

} // namespace vector
