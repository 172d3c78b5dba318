// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Start page's guide, web and e-mail buttons. Each hands its document or
// address to the desktop and returns at once.

#include "links/Addresses.h"
#include "platform/Desktop.h"
#include "shell/MainWindow.h"

#include <QUrl>

void MainWindow::openUsersGuide()
{
    // Beside the program, wherever it was started from: from a menu the
    // working folder is the home folder. The desktop's handler for .rtf
    // documents is its word processor.
    platform::openExternal(QUrl::fromLocalFile(m_applicationFolder + QStringLiteral("/Button.rtf")));
}

void MainWindow::openWebSite()
{
    platform::openExternal(QUrl(links::productWebSite, QUrl::StrictMode));
}

void MainWindow::sendEmail()
{
    platform::openExternal(QUrl(QStringLiteral("mailto:") + links::supportEmail, QUrl::StrictMode));
}
