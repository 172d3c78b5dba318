// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Hands a web address, a mailto: address or a local document to the desktop's
// handler for it (xdg-open) and returns without waiting for that program.
// False when the handler could not be started. Goes to the test seam when
// one is installed.
bool openExternal(const QUrl& address);

// The desktop's handler for web pages (a desktop entry id such as
// "firefox-esr.desktop", or a browser command), empty when there is none.
// Asks xdg-mime for the https, then http, then text/html default; without an
// answer, takes what xdg-open falls back to: DEFAULT_BROWSER or BROWSER, then
// x-www-browser or www-browser, whichever names a program on the search path.
// Writes nothing. Goes to the test seam when one is installed.
QString webBrowser();

} // namespace platform
