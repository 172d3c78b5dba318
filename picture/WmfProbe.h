// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace picture {

// What the metafile helper would answer for a WMF, found without Qt: the file
// is played by the same calls to libwmf with a device that draws nothing, in
// a child process with the helper's bounds (address space, processor time,
// the alarm, the deadline after which it is killed), so that a crash or a
// hang in the library ends only the child. A child that dies is replaced once,
// as the helper is. Text needs the fonts Qt measures it with, and so does
// not decide here: such a file, or one no child could be made for, is
// Undecided, for the full program to answer.
struct WmfProbe
{
    enum class Outcome { Drawn, NotDrawn, TooLong, Undecided };
    Outcome outcome = Outcome::Undecided;
    int width = 0;
    int height = 0;
};

// Call with the termination signals blocked: the child must not be stopped
// by them before it answers.
WmfProbe probeWmf(std::string_view bytes);

} // namespace picture
