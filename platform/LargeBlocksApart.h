// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace platform {

// The wizard opens pictures of every size, one after another, and draws
// buttons and previews from them. Once one large block was freed, the C
// library would serve blocks up to that size from the heap, where what they
// leave when freed stays resident among smaller blocks: the wizard grew by
// a fifth over 300 opens of different pictures. From here on every block of
// 128 KB or more is mapped on its own and handed back to the system when it
// is freed. Called first thing in main().
void mapLargeBlocksApart();

} // namespace platform
