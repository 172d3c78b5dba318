// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Prints the application folder as the program works it out, so that the
// install test can check it through a symlink such as the bin/ launcher.

#include "platform/ApplicationFolder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    QTextStream(stdout) << platform::applicationFolder() << '\n';
    return 0;
}
