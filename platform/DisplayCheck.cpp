// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

bool isWaylandPlugin(const QByteArray& name)
{
    return name.startsWith("wayland");
}

// Qt's own command-line options, which win over the environment.
QByteArray optionValue(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-') {
            ++argument;
        }
        if (std::strcmp(argument, option) == 0) {
            return argv[i + 1];
        }
    }
    return {};
}

// The compositor's socket as libwayland-client finds it: WAYLAND_DISPLAY
// (default "wayland-0") in XDG_RUNTIME_DIR, or an absolute path.
bool waylandReachable()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return true; // a connection handed over by the parent
    }
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty()) {
        path = "wayland-0";
    }
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty()) {
            return false;
        }
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

bool waylandPluginInstalled()
{
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + QStringLiteral("/platforms/libqwayland-generic.so"))) {
            return true;
        }
    }
    return false;
}

} // namespace

void PreparedDisplay::Disconnect::operator()(xcb_connection_t* connection) const
{
    xcb_disconnect(connection);
}

QByteArray choosePlatform(const QByteArray& requested, const DisplayProbes& probes)
{
    if (requested.isEmpty()) {
        if (probes.waylandReachable() && probes.waylandPluginInstalled()) {
            return "wayland;xcb";
        }
        return probes.x11Reachable() ? QByteArray("xcb") : QByteArray();
    }
    for (const QByteArray& entry : requested.split(';')) {
        const QByteArray name = entry.trimmed();
        // Platforms other than the two desktop ones (offscreen, vnc,
        // eglfs, ...) need no display of ours to check.
        const bool usable = name == "xcb"           ? probes.x11Reachable()
                            : isWaylandPlugin(name) ? probes.waylandReachable()
                                                    : !name.isEmpty();
        if (usable) {
            return requested;
        }
    }
    return {};
}

PreparedDisplay prepareDisplay(int argc, char** argv)
{
    QByteArray requested = optionValue(argc, argv, "-platform");
    if (requested.isEmpty()) {
        requested = qgetenv("QT_QPA_PLATFORM");
    }
    QByteArray x11Display = optionValue(argc, argv, "-display");
    if (x11Display.isEmpty()) {
        x11Display = qgetenv("DISPLAY");
    }
    PreparedDisplay prepared;
    const DisplayProbes probes{
        .x11Reachable =
            [&] {
                prepared.m_probe.reset(
                    xcb_connect(x11Display.isEmpty() ? nullptr : x11Display.constData(), nullptr));
                if (xcb_connection_has_error(prepared.m_probe.get()) != 0) {
                    prepared.m_probe.reset();
                    return false;
                }
                return true;
            },
        .waylandReachable = waylandReachable,
        .waylandPluginInstalled = waylandPluginInstalled,
    };
    const QByteArray chosen = choosePlatform(requested, probes);
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "%s\n", noDisplayMessage);
        return prepared;
    }
    if (requested.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", chosen);
    }
    prepared.m_usable = true;
    return prepared;
}

} // namespace platform
