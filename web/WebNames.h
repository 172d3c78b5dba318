// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// How a button's name becomes the names a web page uses: its files on disk,
// their addresses in the style sheet, its class. Names are the user's own
// ("Über uns", "Say \"Hi\"", "2 for 1"), so each target gets its own escaping
// and none of them loses a letter a person typed.
namespace web {

// The file name base for the button's pictures: the name in composed
// Unicode, each character that a common file system refuses or treats
// specially (/ \ : * ? " < > | and control characters) made '_', and without
// the spaces and dots at either end that some systems drop. Empty when
// nothing is left.
QString fileBaseName(const QString& name);

// A file name of the set as it goes into url("..."): percent-encoded UTF-8,
// so spaces, quotes, parentheses and accents cannot end the string or the
// address early.
QString urlForFile(const QString& fileName);

// The button's class as it stands in the page's class attribute: the name
// in composed Unicode with each run of white space made one '-' (the
// attribute separates classes by white space). Empty when nothing is left.
QString className(const QString& name);

// An identifier serialized for a CSS selector, as CSSOM serializes one:
// a leading digit or "-digit" and control characters as hex escapes, every
// other character that is not a letter, digit, '-', '_' or non-ASCII with a
// backslash.
QString cssIdentifier(const QString& identifier);

} // namespace web
