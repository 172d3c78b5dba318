// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <functional>

namespace platform {

// Printed when no windowing system can be reached: Qt itself would list its
// plugins and abort.
inline constexpr char noDisplayMessage[] =
    "quorvelle: no display found: start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY";

// How the surroundings are probed; asked only when the answer matters.
struct DisplayProbes
{
    std::function<bool()> x11Reachable;
    std::function<bool()> waylandReachable;
    std::function<bool()> waylandPluginInstalled;
};

// The platform list to hand to Qt, given what was asked for (QT_QPA_PLATFORM
// or -platform, possibly a ';'-separated list; empty when nothing was). An
// explicit request comes back unchanged when one of its entries can work;
// otherwise Wayland is chosen where a compositor and Qt's plugin are there
// (X11 as Qt's fallback), X11 where only an X server is. Empty: no display.
QByteArray choosePlatform(const QByteArray& requested, const DisplayProbes& probes);

// Run before the application object exists: picks the platform as above
// from the environment and the command line, and on failure prints
// noDisplayMessage. Returns whether the program can go on.
bool prepareDisplay(int argc, char** argv);

} // namespace platform
