// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace links {

// What is said when the desktop has no program for an address.
struct NothingToOpenWith
{
    QString text;
    QString title;
};

// Hands address to the desktop and returns at once. When no program can be
// started for it, says so in a warning owned by parent: notStarted when the
// desktop's opener cannot be started, noProgram once it ends saying it found
// none. Nothing else would, since no program starts to report it; a program
// that starts and fails reports that itself.
void openOrSay(QWidget* parent, const QUrl& address, const NothingToOpenWith& noProgram,
               const NothingToOpenWith& notStarted);
inline void openOrSay(QWidget* parent, const QUrl& address, const NothingToOpenWith& noProgram)
{
    openOrSay(parent, address, noProgram, noProgram);
}

} // namespace links
