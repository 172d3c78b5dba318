// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A headless Wayland compositor of the test's own, with its socket in a
// runtime folder of its own; ended with the object.
class WestonServer
{
public:
    WestonServer();
    ~WestonServer();
    WestonServer(const WestonServer&) = delete;
    WestonServer& operator=(const WestonServer&) = delete;

    // Whether the compositor came up and accepts clients.
    bool isRunning() const { return m_running; }
    // What a client needs to reach it: XDG_RUNTIME_DIR and WAYLAND_DISPLAY
    // set, DISPLAY removed (so no X server can stand in).
    QProcessEnvironment clientEnvironment(QProcessEnvironment base) const;

private:
    QTemporaryDir m_runtime;
    QProcess m_weston;
    bool m_running = false;
};

} // namespace testsupport
