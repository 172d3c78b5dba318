// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// Runs a tool to completion and gives its standard output; empty when it
// does not finish within the time.
QString runTool(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
                int timeoutMs = 15000);

// The id of the first visible window whose title matches the pattern, once
// it is mapped (xdotool); empty when none appears.
QString visibleWindow(const QProcessEnvironment& environment, const QString& titlePattern);

} // namespace testsupport
