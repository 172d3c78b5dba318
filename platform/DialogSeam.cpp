// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/DialogSeam.h"

namespace platform {

namespace {
// The test seam: nullptr in the program, a scripted stand-in in tests.
DialogSeam* g_installed = nullptr;
} // namespace

DialogSeam::DialogSeam() = default;

DialogSeam* DialogSeam::installed()
{
    return g_installed;
}

void DialogSeam::install(DialogSeam* seam)
{
    g_installed = seam;
}

} // namespace platform
