// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "links/OpenInBrowser.h"

#include "platform/Desktop.h"
#include "platform/MessageBox.h"

#include <QUrl>

namespace links {

void openWebPage(QWidget* parent, const QString& address)
{
    using platform::MessageStyle;
    // The desktop knows its browser: no probe document is written to ask it.
    if (platform::webBrowser().isEmpty()) {
        platform::showMessage(parent, QStringLiteral("Could not find associated Browser"),
                              MessageStyle::Warning, QStringLiteral("Browser Not Found"));
        return;
    }
    if (!platform::openExternal(QUrl(address, QUrl::StrictMode))) {
        platform::showMessage(parent, QStringLiteral("Web Page not Opened"), MessageStyle::Warning,
                              QStringLiteral("URL Failed"));
    }
}

} // namespace links
