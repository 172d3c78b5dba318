// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "PngEncoding.h"

#include "Failure.h"

#include <array>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace conv32 {

namespace {

// libpng reports an error by a jump back to png_jmpbuf; the message waits here.
struct ErrorText
{
    std::array<char, 200> text{};
};

void keepError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::strncpy(error->text.data(), message, error->text.size() - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

int filterBits(PngFilter filter)
{
    switch (filter) {
    case PngFilter::None:
        return PNG_FILTER_NONE;
    case PngFilter::Sub:
        return PNG_FILTER_SUB;
    case PngFilter::Up:
        return PNG_FILTER_UP;
    case PngFilter::Average:
        return PNG_FILTER_AVG;
    case PngFilter::Paeth:
        return PNG_FILTER_PAETH;
    case PngFilter::Adaptive:
        break;
    }
    return PNG_ALL_FILTERS;
}

int zlibStrategy(ZlibStrategy strategy)
{
    switch (strategy) {
    case ZlibStrategy::Default:
        return Z_DEFAULT_STRATEGY;
    case ZlibStrategy::Filtered:
        return Z_FILTERED;
    case ZlibStrategy::RunLength:
        break;
    }
    return Z_RLE;
}

class PngWriter
{
public:
    explicit PngWriter(ErrorText& error)
        : m_png(png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keepError, ignoreWarning)),
          m_info(m_png ? png_create_info_struct(m_png) : nullptr)
    {
    }
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png;
    png_infop m_info;
};

// Between setjmp and the jump no object with a destructor may begin to live:
// the jump would skip it. Returns false once libpng has reported an error.
bool writeFile(png_structp png, png_infop info, const BitmapPixels& pixels, const PngCompression& compression,
               std::string& out)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, pixels.width, pixels.height, 8,
                 pixels.hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pixels.srgbForPictures) {
        png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    }
    if (pixels.pixelsPerMeterX > 0 && pixels.pixelsPerMeterY > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(pixels.pixelsPerMeterX),
                     static_cast<png_uint_32>(pixels.pixelsPerMeterY), PNG_RESOLUTION_METER);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filterBits(compression.filter));
    png_set_compression_strategy(png, zlibStrategy(compression.strategy));
    if (compression.level >= 0) {
        png_set_compression_level(png, compression.level);
    }
    png_write_info(png, info);
    if (!pixels.hasAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER); // the fourth byte of each pixel stays out
    }
    const std::size_t rowBytes = std::size_t(pixels.width) * 4;
    for (unsigned y = 0; y < pixels.height; ++y) {
        png_write_row(png, pixels.rgba.data() + y * rowBytes);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::string encodePng(const BitmapPixels& pixels, const PngCompression& compression)
{
    if (!pixels.isWhole()) {
        throw Failure("cannot encode PNG: the source is not a whole picture");
    }
    ErrorText error;
    const PngWriter writer(error);
    if (!writer.png() || !writer.info()) {
        throw Failure("cannot encode PNG: out of memory");
    }
    std::string out;
    out.reserve(pixels.rgba.size() / 2);
    if (!writeFile(writer.png(), writer.info(), pixels, compression, out)) {
        throw Failure(std::string("cannot encode PNG: ") + error.text.data());
    }
    return out;
}

} // namespace conv32
