// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "links/OpenInBrowser.h"

#include "links/DesktopOpen.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"

#include <QUrl>

namespace links {

void openWebPage(QWidget* parent, const QString& address)
{
    const NothingToOpenWith noBrowser{QStringLiteral("Could not find associated Browser"),
                                      QStringLiteral("Browser Not Found")};
    // The desktop knows its browser: no probe document is written to ask it.
    if (platform::webBrowser().isEmpty()) {
        platform::showMessage(parent, noBrowser.text, platform::MessageStyle::Warning, noBrowser.title);
        return;
    }
    // A browser named by the desktop may still be gone when it is asked for.
    openOrSay(parent, QUrl(address, QUrl::StrictMode), noBrowser,
              {QStringLiteral("Web Page not Opened"), QStringLiteral("URL Failed")});
}

} // namespace links
