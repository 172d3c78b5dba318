// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "web/WebButton.h"

#include <QList>
#include <QString>

namespace web {

// The style sheet of a set, buttons.css: for each button one class that
// gives the element the button's size and pictures and nothing else of the
// page's layout:
// - a pointer cursor (the default arrow where unavailable), and, while
//   focused, the picture's corner rounding as border-radius, which the
//   browser's focus ring follows;
// - the 1x picture as a plain url() for browsers without image-set(), then
//   image-set() with the 1x and 2x pictures;
// - :hover and :focus-visible show the hover pictures (the browser's focus
//   ring stays), :active the pressed ones, :disabled and
//   [aria-disabled="true"] the disabled ones, which win over the others;
// - the caption, a child <span>, stays in the page as text for screen
//   readers and search but takes no room and draws nothing.
QString styleSheet(const QList<WebButton>& buttons);

} // namespace web
