// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "shell/MainWindow.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ScriptedDialogs.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace outputtest {

// A started wizard in a throw-away application folder whose one style is
// background, with the real converter beside it, scripted dialogs, and a
// folder for targets.
class SaveWorkshop
{
public:
    explicit SaveWorkshop(const QImage& background);
    ~SaveWorkshop();
    SaveWorkshop(const SaveWorkshop&) = delete;
    SaveWorkshop& operator=(const SaveWorkshop&) = delete;

    testsupport::ScriptedDialogs dialogs;
    testsupport::AppFolder app;
    QTemporaryDir targets;
    std::unique_ptr<MainWindow> window;

    QString target(const QString& name) const { return targets.filePath(name); }
    QString converterPath() const { return app.path() + QStringLiteral("/conv32"); }
    // Puts the real converter in the application folder (a link to the
    // built one); false when it has not been built.
    bool installRealConverter() const;
    // Puts a copy of another real program in the converter's place.
    bool installProgramAsConverter(const QString& program) const;

    // What the application folder holds besides the library and the converter.
    QStringList strayAppFiles() const;
};

// A 120 x 40 opaque gradient, so that every pixel position differs.
QImage gradientBackground();
// The same with fully transparent rounded corners.
QImage roundedBackground();

// The private save folders standing in the system's temporary location.
QStringList scratchFolders();

} // namespace outputtest
