// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace output {

// The extensions a button can be saved as through the converter, tested
// against the last four characters of the chosen path after upper-casing:
// ".tiff" or ".jpeg" do not match, and no extension is ever appended. (SVG,
// written by the program itself, is told by isSvgTarget.)
bool hasSupportedExtension(const QString& path);

// The name of the regular file standing at path (dot-names included), or an
// empty string when there is none; folders and dangling links do not count.
QString existingFileName(const QString& path);

// Why the file at path may not be replaced, in the user's words, or an empty
// string when it may (or nothing is there). Links count as the file they name.
// Read-only is a file that nobody may write (the user's own mark, respected
// even by the super-user), one this user may not write, or one on a read-only
// file system.
QString readOnlyReason(const QString& path);

// The save dialog's filters, as Qt's file dialog lists them, and the one it
// starts on.
QStringList saveFilters();
inline const QString pngFilter = QStringLiteral("PNG Files (*.png)");

} // namespace output
