// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Version.h"
#include "platform/ApplicationFolder.h"
#include "platform/CloseOnTerminationSignals.h"
#include "platform/DisplayCheck.h"
#include "platform/LargeBlocksApart.h"
#include "platform/NoSettingsGuard.h"
#include "platform/PrivateRuntimeFolder.h"
#include "platform/SteadyStandardIcons.h"
#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    platform::mapLargeBlocksApart();
    // Outlives the window and the helpers it starts, which get it too; a
    // signal closes the window, so this goes on every way out.
    const platform::PrivateRuntimeFolder runtimeFolder;
    platform::PreparedDisplay display = platform::prepareDisplay(argc, argv);
    if (!display) {
        return 1;
    }
    QApplication app(argc, argv);
    display.closeProbe();
    platform::keepStandardIconsSteady();
    const platform::CloseOnTerminationSignals closeOnSignals;
    QApplication::setApplicationName(QStringLiteral("Quorvelle"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(quorvelle::applicationId));
    const platform::NoSettingsGuard noSettings;

    MainWindow window(platform::applicationFolder());
    window.start();
    return QApplication::exec();
}
