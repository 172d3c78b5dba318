// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

struct xcb_connection_t;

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

// What prepareDisplay found. While it lives it keeps the connection with
// which it asked the X server: a server left without clients resets, and
// turns away whoever connects during the reset, which would be Qt's own
// connection right after the check.
class PreparedDisplay
{
public:
    // Whether the program can go on.
    explicit operator bool() const { return m_usable; }

    // Once the application object has its own connection.
    void closeProbe() { m_probe.reset(); }

private:
    friend PreparedDisplay prepareDisplay(int argc, char** argv);
    struct Disconnect
    {
        void operator()(xcb_connection_t* connection) const;
    };
    bool m_usable = false;
    std::unique_ptr<xcb_connection_t, Disconnect> m_probe;
};

// Run before the application object exists: picks the platform as above
// from the environment and the command line, and on failure prints
// noDisplayMessage.
PreparedDisplay prepareDisplay(int argc, char** argv);

} // namespace platform
