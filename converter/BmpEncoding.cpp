// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "BmpEncoding.h"

#include "Failure.h"

#include <cstdint>
#include <limits>

namespace conv32 {

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;

void put32(std::string& out, std::uint32_t value)
{
    const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8),
                          static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    out.append(bytes, 4);
}

void put16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value));
    out.push_back(static_cast<char>(value >> 8));
}

} // namespace

std::string encodeBmp(const BitmapPixels& pixels)
{
    const std::uint64_t rowBytes = (std::uint64_t(pixels.width) * 3 + 3) / 4 * 4;
    const std::uint64_t imageBytes = rowBytes * pixels.height;
    const std::uint64_t fileBytes = fileHeaderSize + infoHeaderSize + imageBytes;
    if (fileBytes > std::numeric_limits<std::uint32_t>::max() ||
        pixels.width > std::uint32_t(std::numeric_limits<std::int32_t>::max()) ||
        pixels.height > std::uint32_t(std::numeric_limits<std::int32_t>::max())) {
        throw Failure("cannot encode BMP: the picture is too large for the format");
    }
    std::string out;
    out.reserve(fileBytes);
    out.append("BM");
    put32(out, static_cast<std::uint32_t>(fileBytes));
    put32(out, 0);
    put32(out, fileHeaderSize + infoHeaderSize);
    put32(out, infoHeaderSize);
    put32(out, pixels.width);
    put32(out, pixels.height); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // uncompressed
    put32(out, static_cast<std::uint32_t>(imageBytes));
    put32(out, static_cast<std::uint32_t>(pixels.pixelsPerMeterX));
    put32(out, static_cast<std::uint32_t>(pixels.pixelsPerMeterY));
    put32(out, 0); // no palette
    put32(out, 0);

    const std::size_t padding = rowBytes - std::size_t(pixels.width) * 3;
    const std::size_t sourceRowBytes = std::size_t(pixels.width) * 4;
    for (unsigned y = pixels.height; y-- > 0;) {
        const unsigned char* pixel = pixels.rgba.data() + y * sourceRowBytes;
        for (unsigned x = 0; x < pixels.width; ++x, pixel += 4) {
            const char bgr[] = {static_cast<char>(pixel[2]), static_cast<char>(pixel[1]),
                                static_cast<char>(pixel[0])};
            out.append(bgr, 3);
        }
        out.append(padding, '\0');
    }
    return out;
}

} // namespace conv32
