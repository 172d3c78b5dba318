// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

// A private D-Bus session bus for a program under test, ended with the
// object. Without one, libdbus may start a bus of its own on first use and
// write it down under HOME (~/.dbus).
class SessionBus
{
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The bus's address, or empty when dbus-daemon did not start.
    QString address() const { return m_address; }
    // The environment with DBUS_SESSION_BUS_ADDRESS pointing at this bus.
    void addTo(QProcessEnvironment& environment) const;

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace testsupport
