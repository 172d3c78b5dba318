// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <string>

namespace bench {

// True when the window's title is name.
inline bool named(Display* display, Window window, const std::string& name)
{
    char* title = nullptr;
    const bool match = XFetchName(display, window, &title) != 0 && title != nullptr && name == title;
    if (title != nullptr) {
        XFree(title);
    }
    return match;
}

} // namespace bench
