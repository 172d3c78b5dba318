// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Encoding.h"

#include "BmpDecoding.h"
#include "BmpEncoding.h"
#include "EncoderModule.h"
#include "Failure.h"
#include "JpegEncoding.h"
#include "PngEncoding.h"

#include <vector>

namespace conv32 {

namespace {

bool hasTransparency(const BitmapPixels& pixels)
{
    if (!pixels.hasAlpha) {
        return false;
    }
    for (std::size_t at = 3; at < pixels.rgba.size(); at += 4) {
        if (pixels.rgba[at] != 0xFF) {
            return true;
        }
    }
    return false;
}

// The pixels over white, opaque, for the formats without alpha.
class FlattenedOnWhite
{
public:
    explicit FlattenedOnWhite(const BitmapPixels& pixels) : m_rgba(pixels.rgba.size()), m_pixels(pixels)
    {
        for (std::size_t at = 0; at < m_rgba.size(); at += 4) {
            const unsigned alpha = pixels.rgba[at + 3];
            for (std::size_t channel = 0; channel < 3; ++channel) {
                const unsigned value = pixels.rgba[at + channel] * alpha + 0xFF * (0xFF - alpha);
                m_rgba[at + channel] = static_cast<unsigned char>((value + 127) / 255);
            }
            m_rgba[at + 3] = 0xFF;
        }
        m_pixels.rgba = m_rgba;
        m_pixels.hasAlpha = false;
    }
    FlattenedOnWhite(const FlattenedOnWhite&) = delete;
    FlattenedOnWhite& operator=(const FlattenedOnWhite&) = delete;

    const BitmapPixels& pixels() const { return m_pixels; }

private:
    std::vector<unsigned char> m_rgba;
    BitmapPixels m_pixels;
};

std::string encodeAs(const BitmapPixels& pixels, const TargetFormat& format)
{
    const std::string_view ext = format.extension;
    if (ext == ".PNG") {
        return encodePng(pixels);
    }
    if (ext == ".BMP") {
        return encodeBmp(pixels);
    }
    if (ext == ".JPG") {
        return encodeJpeg(pixels);
    }
    return encodeInModule(pixels, format);
}

} // namespace

std::string encodeBitmap(std::string_view bmpBytes, const TargetFormat& format)
{
    return encodePixels(DecodedBitmap(bmpBytes).pixels(), format);
}

std::string encodePixels(const BitmapPixels& pixels, const TargetFormat& format)
{
    if (!pixels.isWhole()) {
        throw Failure("source is not a whole picture");
    }
    const bool transparent = hasTransparency(pixels);
    if (transparent && !format.carriesAlpha) {
        return encodeAs(FlattenedOnWhite(pixels).pixels(), format);
    }
    // An opaque source gives 24-bit files, whatever its alpha channel says.
    BitmapPixels kept = pixels;
    kept.hasAlpha = transparent;
    return encodeAs(kept, format);
}

} // namespace conv32
