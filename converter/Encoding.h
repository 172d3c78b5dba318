// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"
#include "TargetFormat.h"

#include <string>
#include <string_view>

namespace conv32 {

// Decodes a BMP (24-bit, or 32-bit with an alpha mask) and encodes it in the
// target format, all in memory. A source with transparency keeps its alpha
// where the format carries it and is flattened on white where it does not; an
// opaque source gives 24-bit output. Throws Failure.
std::string encodeBitmap(std::string_view bmpBytes, const TargetFormat& format);

// The same bytes encodeBitmap gives for the file of that bitmap, without
// writing and reading it back. Throws Failure.
std::string encodePixels(const BitmapPixels& pixels, const TargetFormat& format);

} // namespace conv32
