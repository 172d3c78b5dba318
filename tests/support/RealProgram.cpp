// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/RealProgram.h"

#include "tests/support/X11Tools.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace testsupport {

OwnedProcess::~OwnedProcess()
{
    if (state() != QProcess::NotRunning) {
        terminate();
        if (!waitForFinished(3000)) {
            kill();
            waitForFinished(3000);
        }
    }
}

bool installProgram(const AppFolder& app)
{
    const QString program = app.path() + QStringLiteral("/quorvelle");
    return QFile::copy(qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/quorvelle"), program) &&
           QFile(program).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

QString startProgram(OwnedProcess& process, const QProcessEnvironment& environment, const AppFolder& app)
{
    process.setProcessEnvironment(environment);
    process.start(app.path() + QStringLiteral("/quorvelle"), {});
    if (!process.waitForStarted(5000)) {
        return {};
    }
    const QString window = visibleWindow(environment, QStringLiteral("^Quorvelle$"));
    QTest::qWait(300);
    return window;
}

QPoint windowOrigin(const QProcessEnvironment& environment, const QString& window)
{
    const QString info = runTool(environment, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto absolute = [&info](const QString& axis) {
        const QRegularExpression line(QStringLiteral("Absolute upper-left %1:\\s+(-?\\d+)").arg(axis));
        return line.match(info).captured(1).toInt();
    };
    return {absolute(QStringLiteral("X")), absolute(QStringLiteral("Y"))};
}

QImage screenshot(const QProcessEnvironment& environment, const QString& scratchPath)
{
    runTool(environment, QStringLiteral("/usr/bin/import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:") + scratchPath});
    return QImage(scratchPath).convertToFormat(QImage::Format_RGB32);
}

} // namespace testsupport
