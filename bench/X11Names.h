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

// Without a window manager, top-level windows are children of the root.
// The first mapped one of that name is the program's main window; 0 when
// there is none.
inline Window findWindow(Display* display, const std::string& name)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable && named(display, children[i], name)) {
                found = children[i];
            }
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

} // namespace bench
