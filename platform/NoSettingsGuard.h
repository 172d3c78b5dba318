// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QTemporaryDir>

namespace platform {

// The wizard keeps nothing between runs, but Qt's own file and color dialogs
// write a history file under the user's home. For its lifetime this points
// Qt's user settings at a private temporary folder, removed afterwards.
// Create it before the first dialog.
class NoSettingsGuard
{
public:
    NoSettingsGuard();
    NoSettingsGuard(const NoSettingsGuard&) = delete;
    NoSettingsGuard& operator=(const NoSettingsGuard&) = delete;

private:
    QTemporaryDir m_folder;
};

} // namespace platform
