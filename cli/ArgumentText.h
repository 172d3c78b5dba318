// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <variant>

namespace cli {

// The program's arguments as text, the program's name left out; or, when one
// of them is not UTF-8, the refusal to say. Qt holds file names as text, so
// a name whose bytes are not UTF-8 would reach the file system as other
// bytes: another file written, a folder "not found". Refused instead, before
// anything is read or written.
std::variant<QStringList, QString> argumentsAsText(int argc, const char* const* argv);

} // namespace cli
