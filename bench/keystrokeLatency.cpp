// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Times keystrokes from outside, as a user sees them: types letters into the
// focused field of the mapped top-level window of the given name through the
// X server's test extension, as a keyboard would, and for each one waits for
// the server to report drawing inside a rectangle of that window (the
// preview). The clock starts just before the key goes to the server. A key
// whose drawing has not come within 2 s counts as 2000 ms.
// Usage: keystrokeLatency <window name> <x> <y> <width> <height> <keys>
// Prints: <median ms> <95th percentile ms> <longest ms> <keys>

#include "bench/X11Names.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Area
{
    int x;
    int y;
    int width;
    int height;

    bool meets(const XRectangle& drawn) const
    {
        return drawn.x < x + width && drawn.x + drawn.width > x && drawn.y < y + height &&
               drawn.y + drawn.height > y;
    }
};

void drain(Display* display)
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

// Milliseconds from start to the first drawing inside area, or timeoutMs.
double awaitDrawing(Display* display, int damageEvent, const Area& area, Clock::time_point start,
                    double timeoutMs)
{
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify &&
                area.meets(reinterpret_cast<const XDamageNotifyEvent&>(event).area)) {
                return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (waited >= timeoutMs) {
            return timeoutMs;
        }
        pollfd wait{connection, POLLIN, 0};
        poll(&wait, 1, 1);
    }
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values.at(std::min(at, values.size() - 1));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: keystrokeLatency <window name> <x> <y> <width> <height> <keys>\n");
        return 2;
    }
    const Area area{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    const int keys = std::atoi(argv[6]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int major = 0;
    int minor = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "keystrokeLatency: no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    const Window window = bench::findWindow(display, argv[1]);
    if (window == 0 || keys <= 0) {
        std::fprintf(stderr, "keystrokeLatency: no mapped window named %s\n", argv[1]);
        return 2;
    }
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);

    const KeySym letters[] = {XK_a, XK_b, XK_c, XK_d, XK_e, XK_f, XK_g, XK_h, XK_i, XK_j};
    std::vector<double> delays;
    for (int key = 0; key < keys; ++key) {
        // Whatever the last key still draws (a caret's blink included) is
        // let by before the next.
        drain(display);
        poll(nullptr, 0, 150);
        XSync(display, False);
        drain(display);
        const KeyCode code = XKeysymToKeycode(display, letters[key % std::size(letters)]);
        const Clock::time_point start = Clock::now();
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
        delays.push_back(awaitDrawing(display, damageEvent, area, start, 2000));
    }
    std::printf("%.2f %.2f %.2f %d\n", percentile(delays, 0.5), percentile(delays, 0.95),
                *std::max_element(delays.begin(), delays.end()), keys);
    XCloseDisplay(display);
    return 0;
}
