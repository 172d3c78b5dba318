// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Keystroke to preview, seen from outside through the X server: the wizard
// runs as its own program on DISPLAY; this one clicks it to its first caption
// line as a person would (through XTEST), then types letters there one at a
// time and times, for each, the delay from the key's release to the first
// damage the server reports inside the preview. Where the controls and the
// preview sit is read from a MainWindow of the same application folder made
// here, offscreen. A keystroke the preview never answers counts as 2 s.
// Usage: keyLatency <application folder> <window name> [keystrokes]   (default 40)
// Prints every delay in typing order, then the median and the longest, and
// the goals (median <= 2 ms, longest <= 5 ms) with met or NOT met.

#include "bench/WizardLayout.h"
#include "bench/X11Names.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void clickAt(Display* display, Window window, bench::Point at)
{
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), at.x, at.y, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // the program follows the click
}

void drain(Display* display)
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

// Milliseconds from the key's release until damage meets area; 2000 if none.
double keystroke(Display* display, KeyCode key, int damageEvent, const bench::Area& area)
{
    constexpr double givenUp = 2000;
    const auto start = Clock::now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    const auto elapsed = [&start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    while (elapsed() < givenUp) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent) {
                continue;
            }
            const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (area.meets(notice.area.x, notice.area.y, notice.area.width, notice.area.height)) {
                return elapsed();
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    return givenUp;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: keyLatency <application folder> <window name> [keystrokes]\n");
        return 2;
    }
    const int keystrokes = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 45) : 40; // a line holds 50
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "keyLatency: no X display\n");
        return 2;
    }
    const auto layout = bench::wizardLayout(argv[0], argv[1]);
    if (!layout) {
        std::fprintf(stderr, "keyLatency: the window's controls were not found\n");
        return 2;
    }
    const Window window = bench::mappedWindow(display, argv[2]);
    int damageEvent = 0;
    int damageError = 0;
    if (window == 0 || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "keyLatency: no window named %s, or no DAMAGE extension\n", argv[2]);
        return 2;
    }
    clickAt(display, window, layout->startNext);
    clickAt(display, window, layout->captionHeader);
    clickAt(display, window, layout->firstCaptionLine);

    XDamageCreate(display, window, XDamageReportRawRectangles);
    std::vector<double> delays;
    for (int typed = 0; typed < keystrokes; ++typed) {
        drain(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the last keystroke's work is over
        drain(display);
        const KeyCode key = XKeysymToKeycode(display, XK_a + typed % 10);
        delays.push_back(keystroke(display, key, damageEvent + XDamageNotify, layout->preview));
    }
    std::printf("delays");
    for (const double delay : delays) {
        std::printf(" %.3f", delay);
    }
    std::printf("\n");
    std::sort(delays.begin(), delays.end());
    const double median = delays.size() % 2 ? delays[delays.size() / 2]
                                            : (delays[delays.size() / 2 - 1] + delays[delays.size() / 2]) / 2;
    const double longest = delays.back();
    std::printf("keystroke to preview damage over %d keystrokes: min %.2f ms, median %.2f ms, max %.2f ms\n",
                keystrokes, delays.front(), median, longest);
    std::printf("goal median <= 2 ms: %s\n", median <= 2.0 ? "met" : "NOT met");
    std::printf("goal max <= 5 ms: %s\n", longest <= 5.0 ? "met" : "NOT met");
    XCloseDisplay(display);
    return 0;
}
