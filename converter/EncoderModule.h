// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"
#include "TargetFormat.h"

#include <string>

namespace conv32 {

// Encoders whose libraries cost more to load than any conversion: the image
// library (PCX, TGA; dozens of shared libraries, each initialised) and
// libtiff (with its compression libraries). Each lives in a module of its
// own, in the program's folder "modules", loaded the first time one of its
// formats is asked for and kept for the process's life.
inline constexpr const char* moduleStartSymbol = "conv32_module_start";
inline constexpr const char* moduleEncodeSymbol = "conv32_module_encode";

// What a module exports: its library's start, once, before any encoding.
using ModuleStart = void (*)() noexcept;
// And the pixels (already flattened where the format carries no alpha) in
// the format of that name ("PCX"). On failure, false with the reason; nothing
// is ever thrown across.
using ModuleEncode = bool (*)(const BitmapPixels& pixels, const char* format, std::string& encoded,
                              std::string& reason) noexcept;

// The pixels in TIF, PCX or TGA, through the module that writes it. Throws
// Failure, also when the module cannot be loaded.
std::string encodeInModule(const BitmapPixels& pixels, const TargetFormat& format);

} // namespace conv32
