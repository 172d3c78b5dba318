// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonState.h"

#include <QString>

// Names of files that belong together: a button, its double-size copy
// ("home@2x.png") and its states ("home-hover.png"), the way web pages and
// style sheets expect to find them.
namespace output {

// path with suffix put between the file's name and its extension (the part
// from the last dot of the file name on); appended when there is none.
QString withNameSuffix(const QString& path, const QString& suffix);

// The double-size file for path: "@2x" before the extension, unless the name
// already carries it.
QString doubleSizeFileName(const QString& path);

// The file for the button in state beside the normal one at path:
// "home.png" gives "home-hover.png", as the command line and the web set
// name it; path itself for the normal state.
QString stateFileName(const QString& path, render::ButtonState state);

} // namespace output
