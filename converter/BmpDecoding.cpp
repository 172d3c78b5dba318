// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "BmpDecoding.h"

#include "Failure.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace conv32 {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t biRgb = 0;
constexpr std::uint32_t biBitfields = 3;
constexpr std::uint32_t biAlphaBitfields = 6;
constexpr std::uint32_t lcsGmImages = 4;
constexpr std::size_t v5IntentOffset = fileHeaderSize + 108;

[[noreturn]] void unreadable(const std::string& reason)
{
    throw Failure("source is not a readable BMP file: " + reason);
}

std::uint32_t u32(std::string_view bytes, std::size_t at)
{
    if (at + 4 > bytes.size()) {
        unreadable("the header is cut short");
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::int32_t s32(std::string_view bytes, std::size_t at)
{
    return static_cast<std::int32_t>(u32(bytes, at));
}

std::uint16_t u16(std::string_view bytes, std::size_t at)
{
    if (at + 2 > bytes.size()) {
        unreadable("the header is cut short");
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

// One channel of a 32-bit pixel, by its mask: a run of bits anywhere in the
// word, scaled to 8 bits.
class Channel
{
public:
    Channel() = default;
    explicit Channel(std::uint32_t mask) : m_mask(mask)
    {
        if (mask == 0) {
            return;
        }
        m_shift = std::countr_zero(mask);
        const std::uint32_t run = mask >> m_shift;
        if ((run & (run + 1)) != 0) {
            unreadable("a bit field is not one run of bits");
        }
        m_bits = std::popcount(run);
        m_maximum = run;
    }

    bool present() const { return m_mask != 0; }

    unsigned char of(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & m_mask) >> m_shift;
        if (m_bits >= 8) {
            return static_cast<unsigned char>(value >> (m_bits - 8));
        }
        return static_cast<unsigned char>((value * 255 + m_maximum / 2) / m_maximum);
    }

private:
    std::uint32_t m_mask = 0;
    int m_shift = 0;
    int m_bits = 0;
    std::uint32_t m_maximum = 1;
};

struct Layout
{
    std::array<Channel, 4> channels; // R, G, B, A
};

Layout layoutOf(std::string_view bytes, std::uint32_t headerSize, std::uint16_t bitsPerPixel,
                std::uint32_t compression)
{
    // 24-bit pixels and plain 32-bit ones (whose fourth byte is unused) are
    // B, G, R in their low bytes.
    const Layout plain{{Channel(0xFF0000), Channel(0xFF00), Channel(0xFF), Channel()}};
    if (compression != biRgb && compression != biBitfields && compression != biAlphaBitfields) {
        unreadable("compressed bitmaps are not supported");
    }
    if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        unreadable("only 24-bit and 32-bit bitmaps are supported, not " + std::to_string(bitsPerPixel) +
                   "-bit");
    }
    if (compression == biRgb) {
        return plain;
    }
    if (bitsPerPixel != 32) {
        unreadable("bit fields are supported for 32-bit bitmaps only");
    }
    // The masks follow a version-1 header, or are part of a later one.
    const std::size_t masks = fileHeaderSize + 40;
    const bool alphaMaskGiven = headerSize >= 56 || compression == biAlphaBitfields;
    const Layout layout{{Channel(u32(bytes, masks)), Channel(u32(bytes, masks + 4)),
                         Channel(u32(bytes, masks + 8)),
                         alphaMaskGiven ? Channel(u32(bytes, masks + 12)) : Channel()}};
    if (!layout.channels[0].present() || !layout.channels[1].present() || !layout.channels[2].present()) {
        unreadable("a colour channel has no bit field");
    }
    return layout;
}

int resolution(std::int32_t pixelsPerMeter)
{
    return pixelsPerMeter > 0 ? pixelsPerMeter : 0;
}

} // namespace

DecodedBitmap::DecodedBitmap(std::string_view bytes)
{
    if (!bytes.starts_with("BM")) {
        throw Failure("source is not a BMP file");
    }
    const std::uint32_t pixelOffset = u32(bytes, 10);
    const std::uint32_t headerSize = u32(bytes, fileHeaderSize);
    if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124) {
        unreadable("unsupported header");
    }
    const std::int32_t width = s32(bytes, 18);
    const std::int32_t signedHeight = s32(bytes, 22);
    const std::uint16_t bitsPerPixel = u16(bytes, 28);
    const std::uint32_t compression = u32(bytes, 30);
    if (u16(bytes, 26) != 1) {
        unreadable("the header names more than one plane");
    }
    if (width <= 0 || signedHeight == 0 || signedHeight == INT32_MIN) {
        unreadable("the header gives no size");
    }
    const Layout layout = layoutOf(bytes, headerSize, bitsPerPixel, compression);
    const bool bottomUp = signedHeight > 0;
    const auto columns = static_cast<std::uint64_t>(width);
    const auto rows = static_cast<std::uint64_t>(bottomUp ? signedHeight : -std::int64_t(signedHeight));
    const std::uint64_t pixelBytes = bitsPerPixel / 8;
    const std::uint64_t rowBytes = (columns * bitsPerPixel + 31) / 32 * 4;
    // The file is in memory: pixels it does not hold are refused before any
    // room is made for them.
    if (pixelOffset > bytes.size() || rowBytes > (bytes.size() - pixelOffset) / rows) {
        unreadable("the pixel data is cut short");
    }

    m_rgba.resize(columns * rows * 4);
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data()) + pixelOffset;
    unsigned char* out = m_rgba.data();
    const auto& [red, green, blue, alpha] = layout.channels;
    for (std::uint64_t y = 0; y < rows; ++y) {
        const unsigned char* row = source + (bottomUp ? rows - 1 - y : y) * rowBytes;
        for (std::uint64_t x = 0; x < columns; ++x, row += pixelBytes, out += 4) {
            const std::uint32_t pixel = std::uint32_t(row[0]) | std::uint32_t(row[1]) << 8 |
                                        std::uint32_t(row[2]) << 16 |
                                        (pixelBytes == 4 ? std::uint32_t(row[3]) << 24 : 0);
            out[0] = red.of(pixel);
            out[1] = green.of(pixel);
            out[2] = blue.of(pixel);
            out[3] = alpha.present() ? alpha.of(pixel) : 0xFF;
        }
    }
    m_pixels.rgba = m_rgba;
    m_pixels.width = static_cast<unsigned>(columns);
    m_pixels.height = static_cast<unsigned>(rows);
    m_pixels.hasAlpha = alpha.present();
    m_pixels.pixelsPerMeterX = resolution(s32(bytes, 38));
    m_pixels.pixelsPerMeterY = resolution(s32(bytes, 42));
    m_pixels.srgbForPictures = headerSize >= 124 && u32(bytes, v5IntentOffset) == lcsGmImages;
}

} // namespace conv32
