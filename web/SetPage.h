// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "web/WebButton.h"

#include <QList>
#include <QString>

namespace web {

// The file names the style sheet and the page of a set have.
inline const QString styleSheetFileName = QStringLiteral("buttons.css");
inline const QString pageFileName = QStringLiteral("buttons.html");

// buttons.html: every button of the set as it works on a page and as it
// looks when unavailable, each with the HTML to copy, on buttons.css.
QString page(const QList<WebButton>& buttons);

// The HTML of one button, as the page shows it to copy.
QString buttonElement(const WebButton& button, bool disabled = false);

} // namespace web
