// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/NoSettingsGuard.h"

#include <QSettings>

namespace platform {

NoSettingsGuard::NoSettingsGuard()
{
    const QString where = m_folder.isValid() ? m_folder.path() : QStringLiteral("/dev/null");
    // Only the location moves; the program itself stores nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, where);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, where);
}

} // namespace platform
