// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "tests/support/AppFolder.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

// Driving a real program in a real X server from outside, as a user would:
// its process, where its window stands, the screen (see X11Tools.h for
// running the X tools and finding the window).
namespace testsupport {

// A process that is ended, whatever happens, when the object goes.
class OwnedProcess : public QProcess
{
public:
    ~OwnedProcess() override;
};

// Copies the built program (from QUORVELLE_APP_DIR) into app, where it
// finds that folder's library; false when it could not be copied.
bool installProgram(const AppFolder& app);

// Starts the program installed in app with environment (its display among
// them); the id of its main window once that is shown, or empty when the
// program did not start or showed none.
QString startProgram(OwnedProcess& process, const QProcessEnvironment& environment, const AppFolder& app);

// The top-left corner of an X window on the screen.
QPoint windowOrigin(const QProcessEnvironment& environment, const QString& window);

// The whole screen as ImageMagick's import takes it, through a file at
// scratchPath; a null image when that failed.
QImage screenshot(const QProcessEnvironment& environment, const QString& scratchPath);

} // namespace testsupport
