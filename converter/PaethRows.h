// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>

namespace conv32 {

// One row through the PNG Paeth filter: out[i] = row[i] minus the Paeth
// predictor of the byte bpp to the left, the byte above and the byte above
// that one (zero off the left edge; `above` all zero for the first row).
// Several bytes at once where the processor allows, the same bytes as one at
// a time.
void paethFilterRow(const unsigned char* row, const unsigned char* above, std::size_t bytes, std::size_t bpp,
                    unsigned char* out);

} // namespace conv32
