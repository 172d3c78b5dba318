// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Watches how promptly a window answers, as a window manager does: sends the
// mapped top-level window of the given name _NET_WM_PING, waits for its
// answer (sent back to the root window), waits a few milliseconds, and pings
// again, for the given time. A window whose program is busy in its event
// thread answers late, and a window manager would call it frozen.
// Usage: pingWatch <window name> <seconds>
// Prints: <longest wait in ms> <median wait in ms> <pings answered>

#include "bench/X11Names.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ping(Display* display, Window window, Atom protocols, Atom pingAtom, long serial)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = protocols;
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(pingAtom);
    message.xclient.data.l[1] = serial; // the timestamp field, echoed back
    message.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

// Waits for the answer to ping number serial; false when the time is up.
bool awaitAnswer(Display* display, Atom pingAtom, long serial, Clock::time_point end)
{
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.data.l[0] == static_cast<long>(pingAtom) &&
                event.xclient.data.l[1] == serial) {
                return true;
            }
        }
        const double left = std::chrono::duration<double, std::milli>(end - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd wait{connection, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left) + 1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pingWatch <window name> <seconds>\n");
        return 2;
    }
    const std::string name = argv[1];
    const double seconds = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "pingWatch: no X display\n");
        return 2;
    }
    const Window window = bench::findWindow(display, name);
    if (window == 0) {
        std::fprintf(stderr, "pingWatch: no mapped window named %s\n", name.c_str());
        return 2;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, to those who listen there.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<double> waits;
    long serial = 1;
    double longest = 0;
    while (Clock::now() < end) {
        const auto sent = Clock::now();
        ping(display, window, protocols, pingAtom, serial);
        // A late answer still counts in full: wait past the end for it.
        const bool answered = awaitAnswer(display, pingAtom, serial, end + std::chrono::seconds(10));
        const double waited = millisecondsSince(sent);
        longest = std::max(longest, waited);
        if (!answered) {
            std::fprintf(stderr, "pingWatch: no answer within 10 s of the end\n");
            break;
        }
        waits.push_back(waited);
        ++serial;
        const auto pause = Clock::now() + std::chrono::milliseconds(5);
        while (Clock::now() < pause) {
            poll(nullptr, 0, 1);
        }
    }
    std::sort(waits.begin(), waits.end());
    const double median = waits.empty() ? 0 : waits[waits.size() / 2];
    std::printf("%.1f %.2f %zu\n", longest, median, waits.size());
    XCloseDisplay(display);
    return 0;
}
