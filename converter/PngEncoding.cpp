// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "PngEncoding.h"

#include "Failure.h"
#include "PaethRows.h"

#include <array>
#include <cstring>
#include <png.h>
#include <vector>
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

// The image data as libpng itself would write it with the Paeth filter, the
// filter every target file takes: libpng filters a byte at a time, which was
// a tenth of a batch's time; here rows are filtered several bytes at once
// (PaethRows) and handed to zlib exactly as libpng hands them, so the bytes
// are the same: one deflate call a row (its filter byte first), the stream
// finished by a call without input, an IDAT chunk each time the 8192-byte
// buffer fills, the window sized and its header narrowed as libpng does for
// a small image.
class PaethImageData
{
public:
    PaethImageData(const BitmapPixels& pixels, const PngCompression& compression)
        : m_pixelBytes(pixels.hasAlpha ? 4 : 3), m_rowBytes(std::size_t(pixels.width) * m_pixelBytes),
          m_imageSize(imageSize(m_rowBytes, pixels.height)), m_row(m_rowBytes), m_above(m_rowBytes, 0),
          m_filtered(m_rowBytes + 1), m_buffer(bufferSize)
    {
        m_ready = deflateInit2(&m_stream, compression.level >= 0 ? compression.level : Z_DEFAULT_COMPRESSION,
                               Z_DEFLATED, windowBits(m_imageSize), memoryLevel,
                               zlibStrategy(compression.strategy)) == Z_OK;
        m_stream.next_out = m_buffer.data();
        m_stream.avail_out = bufferSize;
    }
    ~PaethImageData()
    {
        if (m_ready) {
            deflateEnd(&m_stream);
        }
    }
    PaethImageData(const PaethImageData&) = delete;
    PaethImageData& operator=(const PaethImageData&) = delete;

    // False where zlib or libpng failed.
    bool write(png_structp png, const BitmapPixels& pixels)
    {
        if (!m_ready) {
            return false;
        }
        m_filtered[0] = PNG_FILTER_VALUE_PAETH;
        const std::size_t sourceRowBytes = std::size_t(pixels.width) * 4;
        for (unsigned y = 0; y < pixels.height; ++y) {
            const unsigned char* source = pixels.rgba.data() + y * sourceRowBytes;
            const unsigned char* row = source;
            if (m_pixelBytes == 3) { // the fourth byte of each pixel stays out
                for (std::size_t x = 0; x < pixels.width; ++x) {
                    std::memcpy(m_row.data() + x * 3, source + x * 4, 3);
                }
                row = m_row.data();
            }
            paethFilterRow(row, m_above.data(), m_rowBytes, m_pixelBytes, m_filtered.data() + 1);
            std::memcpy(m_above.data(), row, m_rowBytes);
            if (!compress(png, m_filtered.data(), m_filtered.size(), Z_NO_FLUSH)) {
                return false;
            }
        }
        return compress(png, nullptr, 0, Z_FINISH);
    }

private:
    static constexpr uInt bufferSize = 8192; // libpng's compression buffer
    static constexpr int memoryLevel = 8;    // libpng's

    // What libpng counts as the image's size: rows with their filter bytes,
    // or "large" beyond its limits.
    static std::size_t imageSize(std::size_t rowBytes, unsigned height)
    {
        return rowBytes < 32768 && height < 32768 ? (rowBytes + 1) * height : 0xffffffffU;
    }

    // libpng's window for the data: halved while the data and zlib's 262
    // bytes of look-ahead still fit in half of it.
    static int windowBits(std::size_t size)
    {
        int bits = 15;
        if (size <= 16384) {
            for (std::size_t half = std::size_t(1) << (bits - 1); size + 262 <= half; half >>= 1) {
                --bits;
            }
        }
        return bits;
    }

    // libpng's rewrite of the stream's first two bytes: the window named
    // there is the smallest that holds the data, the check bits made anew.
    static void narrowHeader(unsigned char* data, std::size_t size)
    {
        const unsigned method = data[0];
        if (size > 16384 || (method & 0x0f) != 8 || (method & 0xf0) > 0x70) {
            return;
        }
        unsigned window = method >> 4;
        std::size_t half = std::size_t(1) << (window + 7);
        if (size > half) {
            return;
        }
        do {
            half >>= 1;
            --window;
        } while (window > 0 && size <= half);
        const unsigned header = (method & 0x0f) | (window << 4);
        const unsigned level = data[1] & 0xe0u;
        data[0] = static_cast<unsigned char>(header);
        data[1] = static_cast<unsigned char>(level + 0x1f - ((header << 8) + level) % 0x1f);
    }

    static bool writeChunk(png_structp png, const png_byte* name, const unsigned char* data, std::size_t size)
    {
        if (setjmp(png_jmpbuf(png)) != 0) {
            return false;
        }
        png_write_chunk(png, name, data, size);
        return true;
    }

    bool emit(png_structp png, std::size_t size)
    {
        if (!m_wroteData) {
            narrowHeader(m_buffer.data(), m_imageSize);
            m_wroteData = true;
        }
        if (size > 0 && !writeChunk(png, idat, m_buffer.data(), size)) {
            return false;
        }
        m_stream.next_out = m_buffer.data();
        m_stream.avail_out = bufferSize;
        return true;
    }

    bool compress(png_structp png, const unsigned char* data, std::size_t size, int flush)
    {
        m_stream.next_in = const_cast<unsigned char*>(data);
        m_stream.avail_in = static_cast<uInt>(size);
        for (;;) {
            const int result = deflate(&m_stream, flush);
            if (m_stream.avail_out == 0) {
                if (!emit(png, bufferSize)) {
                    return false;
                }
                if (result == Z_OK && (flush != Z_NO_FLUSH || m_stream.avail_in > 0)) {
                    continue;
                }
            }
            if (result == Z_OK && flush == Z_NO_FLUSH && m_stream.avail_in == 0) {
                return true;
            }
            if (result == Z_OK && m_stream.avail_in > 0) {
                continue;
            }
            if (result == Z_STREAM_END && flush == Z_FINISH) {
                return emit(png, bufferSize - m_stream.avail_out) && writeChunk(png, iend, nullptr, 0);
            }
            if (result != Z_OK || flush != Z_FINISH) {
                return false;
            }
        }
    }

    static constexpr png_byte idat[5] = {'I', 'D', 'A', 'T', '\0'};
    static constexpr png_byte iend[5] = {'I', 'E', 'N', 'D', '\0'};

    const std::size_t m_pixelBytes;
    const std::size_t m_rowBytes;
    const std::size_t m_imageSize;
    std::vector<unsigned char> m_row;
    std::vector<unsigned char> m_above;
    std::vector<unsigned char> m_filtered;
    std::vector<unsigned char> m_buffer;
    z_stream m_stream{};
    bool m_ready = false;
    bool m_wroteData = false;
};

// libpng leaves Paeth out of a row with nothing above it or to its left:
// one row or one column is written through libpng.
bool filtersHere(const BitmapPixels& pixels, const PngCompression& compression)
{
    return compression.filter == PngFilter::Paeth && pixels.width > 1 && pixels.height > 1;
}

// Between setjmp and the jump no object with a destructor may begin to live:
// the jump would skip it. Returns false once libpng has reported an error.
// With headerOnly, the image data is left to the caller.
bool writeFile(png_structp png, png_infop info, const BitmapPixels& pixels, const PngCompression& compression,
               std::string& out, bool headerOnly)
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
    if (headerOnly) {
        return true;
    }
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
    const bool here = filtersHere(pixels, compression);
    if (!writeFile(writer.png(), writer.info(), pixels, compression, out, here)) {
        throw Failure(std::string("cannot encode PNG: ") + error.text.data());
    }
    if (here && !PaethImageData(pixels, compression).write(writer.png(), pixels)) {
        throw Failure(std::string("cannot encode PNG: ") +
                      (error.text[0] != '\0' ? error.text.data() : "compression failed"));
    }
    return out;
}

} // namespace conv32
