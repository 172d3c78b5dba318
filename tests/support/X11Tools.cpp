// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/X11Tools.h"

#include <QProcess>

namespace testsupport {

QString runTool(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
                int timeoutMs)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString visibleWindow(const QProcessEnvironment& environment, const QString& titlePattern)
{
    return runTool(environment, QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), titlePattern})
        .section(u'\n', 0, 0)
        .trimmed();
}

} // namespace testsupport
