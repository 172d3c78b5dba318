// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "links/DesktopOpen.h"

#include "platform/Desktop.h"
#include "platform/MessageBox.h"

#include <QPointer>
#include <QWidget>

namespace links {

namespace {

void say(QWidget* parent, const NothingToOpenWith& message)
{
    platform::showMessage(parent, message.text, platform::MessageStyle::Warning, message.title);
}

} // namespace

void openOrSay(QWidget* parent, const QUrl& address, const NothingToOpenWith& noProgram,
               const NothingToOpenWith& notStarted)
{
    // Heard later, from the opener's end: the window may be gone by then.
    const auto sayNoProgram = [parent = QPointer<QWidget>(parent), noProgram] {
        if (parent) {
            say(parent, noProgram);
        }
    };
    if (!platform::openExternal(address, parent, sayNoProgram)) {
        say(parent, notStarted);
    }
}

} // namespace links
