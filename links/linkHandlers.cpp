// The Start page's guide, web and e-mail buttons and the converter credit on
// the Save page. Each hands its document or address to the desktop and
// returns at once.

#include "links/Addresses.h"
#include "links/Internet.h"
#include "platform/Desktop.h"
#include "shell/frmMain.h"

#include <QUrl>

void frmMain::cmdUsersGuide_Click()
{
    // Beside the program, wherever it was started from: from a menu the
    // working folder is the home folder. The desktop's handler for .rtf
    // documents is its word processor.
    platform::openExternal(QUrl::fromLocalFile(applicationFolder() + QStringLiteral("/Button.rtf")));
}

void frmMain::cmdWeb_Click()
{
    platform::openExternal(QUrl(links::productWebSite, QUrl::StrictMode));
}

void frmMain::cmdEmail_Click()
{
    platform::openExternal(QUrl(QStringLiteral("mailto:") + links::supportEmail, QUrl::StrictMode));
}

void frmMain::Label10_Click()
{
    Internet::OpenUrl(this, links::converterMakerWebSite);
}

void frmMain::Label11_Click()
{
    Internet::OpenUrl(this, links::converterMakerWebSite);
}

void frmMain::Picture2_Click()
{
    Internet::OpenUrl(this, links::converterMakerWebSite);
}
