#include "links/Internet.h"

#include "platform/Desktop.h"
#include "platform/MessageBox.h"

#include <QUrl>

namespace Internet {

void OpenUrl(QWidget* parent, const QString& address)
{
    // The desktop knows its browser: no probe document is written to ask it.
    if (platform::webBrowser().isEmpty()) {
        platform::MsgBox(parent, QStringLiteral("Could not find associated Browser"),
                         platform::msgbox::exclamation, QStringLiteral("Browser Not Found"));
        return;
    }
    if (!platform::openExternal(QUrl(address, QUrl::StrictMode))) {
        platform::MsgBox(parent, QStringLiteral("Web Page not Opened"), platform::msgbox::exclamation,
                         QStringLiteral("URL Failed"));
    }
}

} // namespace Internet
