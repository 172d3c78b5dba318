// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/EmbeddedPng.h"

#include "converter/Failure.h"

namespace vector {

conv32::PngCompression embeddedCompression()
{
    return {conv32::PngFilter::Paeth, conv32::ZlibStrategy::RunLength, -1};
}

QByteArray embeddedPng(const QImage& picture, const conv32::PngCompression& compression)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage rgba = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    conv32::BitmapPixels pixels;
    pixels.rgba = {rgba.constBits(), std::size_t(rgba.sizeInBytes())};
    pixels.width = unsigned(rgba.width());
    pixels.height = unsigned(rgba.height());
    pixels.hasAlpha = alpha;
    try {
        return QByteArray::fromStdString(conv32::encodePng(pixels, compression));
    } catch (const conv32::Failure&) {
        return {};
    }
}

} // namespace vector
