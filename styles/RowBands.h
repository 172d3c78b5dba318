// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <functional>

namespace styles {

// Whether the calling thread works on pieces too. A pool thread always does;
// any other caller that leaves the work to the pool waits while pool threads
// do every piece, queued when none is idle.
enum class Caller { Works, LeavesToThePool };

// Runs job(piece) once for every piece in [0, pieces), on the idle threads of
// the global pool and, as caller says, the calling thread. Only idle threads
// are asked, so a caller that is itself a pool thread never waits for a thread
// the pool cannot give; with none idle it does every piece itself.
void forEachPiece(int pieces, const std::function<void(int piece)>& job, Caller caller = Caller::Works);

// Runs job(first, end) over bands of rows that together cover [0, rows),
// spread over the idle threads of the global pool when there are enough
// pixels to pay for it, and on the calling thread alone otherwise. Every band
// must be worked out as if it were alone, so that the pixels never depend on
// the split.
void forEachRowBand(int rows, int pixelsPerRow, const std::function<void(int first, int end)>& job);

} // namespace styles
