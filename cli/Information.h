// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/Diagnostics.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace cli {

// "list": every style of the template library as SET/STYLE, one a line, sets
// and styles in the wizard's order. Exit status 1 without a library.
int listLibrary(const QString& applicationFolder, Diagnostics& diagnostics);

// "info FILE": the picture's size in pixels and its kind as the loader reads
// it, and whether it fits as a background; or the loader's reason for
// refusing it (exit status 1).
int describePicture(const QString& path, Diagnostics& diagnostics);

// Whether the arguments are "info" and a plain file that starts as a WMF or
// EMF: one the metafile helper draws, so that the program needs no fonts.
bool describesAMetafile(const std::variant<QStringList, QString>& arguments);

} // namespace cli
