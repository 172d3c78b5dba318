// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace platform {

// Asks for an existing folder, starting in startFolder; nullopt when
// canceled. Through the dialog seam when one is installed.
std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& startFolder);

} // namespace platform
