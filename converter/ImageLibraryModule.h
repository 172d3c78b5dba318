// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"
#include "TargetFormat.h"

#include <string>

namespace conv32 {

// PCX and TGA are written by the image library alone. Its start-up (dozens of
// shared libraries, each initialised) costs far more than any conversion, so
// it lives in a module of its own, in the program's folder "modules", loaded
// the first time one of those formats is asked for and kept for the process's
// life.
inline constexpr const char* imageLibraryModulePath = "modules/conv32-magick.so";
inline constexpr const char* imageLibraryStartSymbol = "conv32_image_library_start";
inline constexpr const char* imageLibraryEncodeSymbol = "conv32_image_library_encode";

// What the module exports: the library's start, once, before any encoding.
using ImageLibraryStart = void (*)() noexcept;

// And the pixels (already flattened where the format
// carries no alpha) in the library's named encoder. On failure, false with
// the reason; nothing is ever thrown across.
using ImageLibraryEncode = bool (*)(const BitmapPixels& pixels, const char* encoder, std::string& encoded,
                                    std::string& reason) noexcept;

// The pixels in the format, through the module. Throws Failure, also when the
// module cannot be loaded.
std::string encodeWithImageLibrary(const BitmapPixels& pixels, const TargetFormat& format);

} // namespace conv32
