// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The floor under one button from the command line: a program that loads Qt's
// GUI library, starts a QGuiApplication on the offscreen platform, resolves a
// bold 8.25 pt caption font through fontconfig and ends, drawing nothing. No
// program that draws a caption with Qt's text engine starts faster on this
// machine; batch-vs-imagemagick.sh times it beside quorvelle-render.
// Usage: qtTextFloor [family]

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes (no runtime folder) would only clutter the benchmark's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgc = 1;
    const QGuiApplication application(qtArgc, argv);
    QFont font(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(8.25);
    // Asking for a metric makes Qt load the font database and the font itself.
    const double ascent = QFontMetricsF(font).ascent();
    return ascent > 0 ? 0 : 1;
}
