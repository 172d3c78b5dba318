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

// The files of the button in each state beside the normal one at path, at
// scale 1: "home.png" gives home.png, home-hover.png, home-pressed.png and
// home-disabled.png for every state, named as the command line and the web
// set name theirs (render::stateFiles).
QList<render::StateFile> stateFilesBeside(const QString& path, const QList<render::ButtonState>& states);

} // namespace output
