// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/ButtonChoices.h"
#include "output/ButtonFiles.h"
#include "web/WebSet.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace cli {

// What one run is asked to do, read from its arguments.
struct Invocation
{
    enum class Command { Render, Batch, List, Info, Help, Version };
    Command command = Command::Render;

    ButtonChoices choices;
    output::OutputSet outputs;
    QString output;    // one button: the target file
    QString extension; // its last four characters, as given
    QString batch;     // the CSV file of a batch
    QString outDir = QStringLiteral(".");
    QString webDir;                                // a set for a web page goes there instead
    QString classPrefix = web::defaultClassPrefix; // what each class of that set starts with
    int jobs = 0;                                  // 0: one per core
    bool sameSize = false;                         // a batch's library styles all at the largest one's size
    QString infoFile;

    // The threads to draw with: jobs, or one per core.
    int threads() const;
};

// A command line that cannot be run as given, and why.
struct UsageError
{
    QString reason;
};

// The arguments without the program's name.
std::variant<Invocation, UsageError> parseCommandLine(const QStringList& arguments);

QString helpText();

} // namespace cli
