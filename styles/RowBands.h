// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <functional>

namespace styles {

// Runs job(first, end) over bands of rows that together cover [0, rows),
// spread over the idle threads of the global pool when there are enough
// pixels to pay for it, and on the calling thread alone otherwise. Every band
// must be worked out as if it were alone, so that the pixels never depend on
// the split.
void forEachRowBand(int rows, int pixelsPerRow, const std::function<void(int first, int end)>& job);

} // namespace styles
