// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/LargeBlocksApart.h"

#include <malloc.h>

namespace platform {

void mapLargeBlocksApart()
{
    // A threshold set by hand is never raised, and with it the heap's own
    // trim threshold stays at its default too.
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

} // namespace platform
