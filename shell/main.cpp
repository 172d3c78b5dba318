#include "platform/ApplicationFolder.h"
#include "platform/CloseOnTerminationSignals.h"
#include "platform/NoSettingsGuard.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const platform::CloseOnTerminationSignals closeOnSignals;
    QApplication::setApplicationName(QStringLiteral("Quorvelle"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvelle.Quorvelle"));
    const platform::NoSettingsGuard noSettings;

    frmMain window(platform::applicationFolder());
    window.Form_Load();
    return QApplication::exec();
}
