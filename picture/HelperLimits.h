// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture/PictureLimits.h"

#include <QProcessEnvironment>

// The bounds the metafile helper runs in, set in the child between fork and
// exec. Address space: Qt, fontconfig and the biggest picture allowed, with
// room to spare; anything beyond is a runaway decoder. No core file, no files
// written.
namespace picture {

inline constexpr int helperCpuSecondsPerPicture = 5 * limits::timeScale;

// Sets the bounds above; processor time is one picture's allowance, which the
// helper renews for each picture itself (see renewCpuAllowance), up to a
// ceiling for its life.
void limitHelper();

// The helper's environment: this process's, drawing offscreen, and in a
// sanitizer build the sanitizer's bound on memory in place of the
// address-space limit, which no sanitized program can start under.
QProcessEnvironment helperEnvironment();

// In the helper, before each picture: the soft limit moved to the time
// used so far plus one picture's allowance.
void renewCpuAllowance();

} // namespace picture
