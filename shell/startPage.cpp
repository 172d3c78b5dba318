// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Start page's guide, web and e-mail buttons. Each hands its document or
// address to the desktop and returns at once; only when the desktop has no
// program at all for it is that said.

#include "links/Addresses.h"
#include "links/DesktopOpen.h"
#include "shell/MainWindow.h"

#include <QUrl>

void MainWindow::openUsersGuide()
{
    // Beside the program, wherever it was started from: from a menu the
    // working folder is the home folder. The desktop's handler for .rtf
    // documents is its word processor.
    const QString guide = m_applicationFolder + QStringLiteral("/Button.rtf");
    links::openOrSay(this, QUrl::fromLocalFile(guide),
                     {QStringLiteral("No program was found that opens the user's guide, %1.").arg(guide),
                      QStringLiteral("Guide Not Opened")});
}

void MainWindow::openWebSite()
{
    links::openOrSay(
        this, QUrl(links::productWebSite, QUrl::StrictMode),
        {QStringLiteral("Could not find associated Browser"), QStringLiteral("Browser Not Found")});
}

void MainWindow::sendEmail()
{
    links::openOrSay(this, QUrl(QStringLiteral("mailto:") + links::supportEmail, QUrl::StrictMode),
                     {QStringLiteral("No e-mail program was found to write to %1.").arg(links::supportEmail),
                      QStringLiteral("E-mail Not Sent")});
}
