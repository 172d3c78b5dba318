// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace links {

// Opens a web address in the desktop's browser, with the program's own
// messages when there is no browser or it cannot be started. Returns at once
// in every case: the browser runs on its own. parent owns the message boxes.
void openWebPage(QWidget* parent, const QString& address);

} // namespace links
