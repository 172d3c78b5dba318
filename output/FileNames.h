// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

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

} // namespace output
