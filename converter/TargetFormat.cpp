// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "TargetFormat.h"

#include <algorithm>
#include <array>

namespace conv32 {

namespace {

constexpr std::array formats{
    TargetFormat{".PNG", "PNG", true,
                 "24-bit RGB, or 32-bit RGBA if the source has transparency; lossless (Paeth row filter, "
                 "zlib run-length strategy)"},
    TargetFormat{".BMP", "BMP", false,
                 "24-bit RGB, uncompressed, Windows 3 header; transparency flattened on white"},
    TargetFormat{".TIF", "TIF", true,
                 "24-bit RGB, or 32-bit RGBA (unassociated alpha) if the source has transparency; "
                 "lossless LZW"},
    TargetFormat{".JPG", "JPG", false,
                 "24-bit baseline JFIF, quality 90, no chroma subsampling; transparency flattened on white"},
    TargetFormat{".PCX", "PCX", false,
                 "24-bit RGB in three planes, RLE compressed; transparency flattened on white"},
    TargetFormat{".TGA", "TGA", true,
                 "24-bit RGB, or 32-bit RGBA if the source has transparency; uncompressed, rows bottom-up "
                 "as its header says"},
};

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::span<const TargetFormat> targetFormats()
{
    return formats;
}

std::optional<TargetFormat> formatForTarget(std::string_view targetPath)
{
    constexpr std::size_t extensionLength = 4;
    if (targetPath.size() < extensionLength) {
        return std::nullopt;
    }
    const std::string_view tail = targetPath.substr(targetPath.size() - extensionLength);
    for (const TargetFormat& format : formats) {
        if (std::ranges::equal(tail, format.extension, [](char a, char b) { return upper(a) == b; })) {
            return format;
        }
    }
    return std::nullopt;
}

} // namespace conv32
