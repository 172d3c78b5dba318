// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Times a program from its start to its first painted window, as seen from
// outside through the X server: the clock starts just before the program is
// started, and stops at the first drawing inside a mapped top-level window
// whose name is the one given. The window is then asked to close, and the
// program's peak resident memory is read when it exits.
// Usage: firstPaint <window name> <program> [arguments...]
// Prints: <milliseconds to first paint> <peak RSS in kB>

#include "bench/X11Names.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void askToClose(Display* display, Window window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstPaint <window name> <program> [arguments...]\n");
        return 2;
    }
    const std::string name = argv[1];
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstPaint: no X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Every drawing on the screen, windows' contents included, is reported.
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    Window window = 0;
    XWindowAttributes where{};
    double elapsed = -1;
    while (elapsed < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && window == 0 && bench::named(display, event.xmap.window, name)) {
            window = event.xmap.window;
            XGetWindowAttributes(display, window, &where);
        } else if (event.type == damageEvent + XDamageNotify && window != 0) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const bool inside = damage.area.x >= where.x && damage.area.y >= where.y &&
                                damage.area.x < where.x + where.width &&
                                damage.area.y < where.y + where.height;
            if (inside) {
                elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                              .count();
            }
        }
    }
    askToClose(display, window);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.2f %ld\n", elapsed, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
