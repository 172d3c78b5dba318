// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

// Asks for any colour, starting from initial; nullopt when canceled. Through
// the dialog seam when one is installed.
std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title);

} // namespace platform
