// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace platform {

// The wizard opens pictures of every size, one after another, and draws
// buttons and previews from them; it grew by a fifth over 300 opens of
// different pictures, for two reasons mended here.
// - Once one large block was freed, the C library served blocks up to that
//   size from the heap, where what they leave when freed stays resident
//   among smaller blocks: every block of 128 KB or more is now mapped on its
//   own and handed back to the system when it is freed.
// - Every message box brings icons of its own, whose drawings Qt's pixmap
//   cache keeps under keys no later box asks for, until the cache is full:
//   the cache is held to 2 MB instead of 10, more than the window's own
//   drawings take.
// Called first thing in main().
void keepMemoryFlatOverLongRuns();

} // namespace platform
