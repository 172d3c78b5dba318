// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Prints how many widgets the wizard's window holds when it is first shown,
// for bareWindow.

#include "shell/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QTemporaryDir folder;
    const MainWindow window(folder.path());
    std::printf("%lld\n", static_cast<long long>(window.findChildren<QWidget*>().size() + 1));
    return 0;
}
