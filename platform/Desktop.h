// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// Hands a web address, a mailto: address or a local document to the desktop's
// handler for it (xdg-open) and returns without waiting for that program.
// False when the handler could not be started. With an owner, xdg-open runs
// as its child, and noProgram is called if it ends saying that it found no
// program at all for the address (its status 3): the program it would start
// never starts to say so itself. Closing the owner ends an xdg-open still
// waiting for its program, never that program. Goes to the test seam when one is installed.
bool openExternal(const QUrl& address, QObject* owner = nullptr, std::function<void()> noProgram = {});

// The desktop's handler for web pages (a desktop entry id such as
// "firefox-esr.desktop", or a browser command), empty when there is none.
// Asks xdg-mime for the https, then http, then text/html default; without an
// answer, takes what xdg-open falls back to: DEFAULT_BROWSER or BROWSER, then
// x-www-browser or www-browser, whichever names a program on the search path.
// Writes nothing. Goes to the test seam when one is installed.
QString webBrowser();

} // namespace platform
