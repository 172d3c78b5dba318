// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Fields of the metafile formats, little-endian whatever the host; the caller
// has checked that they lie inside the bytes. No Qt: see MetafileSignature.h.
namespace picture {

inline std::uint16_t u16At(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline std::uint32_t u32At(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(u16At(bytes, at)) | std::uint32_t(u16At(bytes, at + 2)) << 16;
}

inline void putU16At(char* at, std::uint16_t value)
{
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

inline void putU32At(char* at, std::uint32_t value)
{
    putU16At(at, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16At(at + 2, static_cast<std::uint16_t>(value >> 16));
}

} // namespace picture
