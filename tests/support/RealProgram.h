// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

// Driving a real program in a real X server from outside, as a user would:
// its process, its window, the screen.
namespace testsupport {

// A process that is ended, whatever happens, when the object goes.
class OwnedProcess : public QProcess
{
public:
    ~OwnedProcess() override;
};

// Runs a tool to completion and gives its standard output; empty when it
// does not finish in time.
QString runTool(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
                int timeoutMs = 15000);

// The first visible window titled exactly title, waited for; empty when none
// appeared.
QString waitForWindow(const QProcessEnvironment& environment, const QString& title);

// The top-left corner of an X window on the screen.
QPoint windowOrigin(const QProcessEnvironment& environment, const QString& window);

// The whole screen as ImageMagick's import takes it, through a file at
// scratchPath; a null image when that failed.
QImage screenshot(const QProcessEnvironment& environment, const QString& scratchPath);

} // namespace testsupport
