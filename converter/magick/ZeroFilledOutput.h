// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <Magick++.h>
#include <string>

namespace conv32 {

// The image as the library's encoder writes it, into an unnamed file in
// memory rather than into one of the library's memory blobs: an encoder that
// seeks past the end before it writes on (the TIFF encoder does, to align its
// directory) leaves in a blob whatever the memory held, in a file zeros. The
// same pixels then always give the same bytes. Throws Failure, and the
// library's own exceptions.
std::string zeroFilledOutput(Magick::Image& image, const std::string& encoder);

} // namespace conv32
