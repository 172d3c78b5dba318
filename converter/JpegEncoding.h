// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "BitmapPixels.h"

#include <string>

namespace conv32 {

// The pixels as a baseline JFIF file, quality 90, without chroma subsampling,
// with the pixels' resolution; alpha is left out (flatten first). Throws
// Failure.
std::string encodeJpeg(const BitmapPixels& pixels);

} // namespace conv32
