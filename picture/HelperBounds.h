// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture/PictureLimits.h"

// The bounds the metafile helper runs in, set in the child between fork and
// exec (or, for the command line's front program, in the child it forks).
// Address space: Qt, fontconfig and the biggest picture allowed, with room to
// spare; anything beyond is a runaway decoder. No core file, no files
// written. No Qt here: the front program links none.
namespace picture {

inline constexpr int helperCpuSecondsPerPicture = 5 * limits::timeScale;
inline constexpr long long helperAddressSpaceBytes = 1536LL * 1024 * 1024;

// Sets the bounds above; processor time is one picture's allowance, which the
// helper renews for each picture itself (see renewCpuAllowance), up to a
// ceiling for its life.
void limitHelper();

// In the helper, before each picture: the soft limit moved to the time
// used so far plus one picture's allowance.
void renewCpuAllowance();

} // namespace picture
