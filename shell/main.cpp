// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Version.h"
#include "platform/ApplicationFolder.h"
#include "platform/CloseOnTerminationSignals.h"
#include "platform/DisplayCheck.h"
#include "platform/LargeBlocksApart.h"
#include "platform/NoSettingsGuard.h"
#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::mapLargeBlocksApart();
    platform::PreparedDisplay display = platform::prepareDisplay(argc, argv);
    if (!display) {
        return 1;
    }
    QApplication app(argc, argv);
    display.closeProbe();
    const platform::CloseOnTerminationSignals closeOnSignals;
    QApplication::setApplicationName(QStringLiteral("Quorvelle"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(quorvelle::applicationId));
    const platform::NoSettingsGuard noSettings;

    MainWindow window(platform::applicationFolder());
    window.start();
    return QApplication::exec();
}
