// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace platform {

// The three kinds of message the program shows.
enum class MessageStyle {
    Plain,   // OK, no icon
    Warning, // OK with the exclamation icon
    YesNo,   // Yes and No, Yes the default
};

enum class MessageAnswer { Ok, Yes, No };

// The title a message box shows when it is given no title of its own.
QString applicationTitle();

// A modal message box; the first button is the default. Answers Ok for the
// OK styles, Yes or No for YesNo.
MessageAnswer showMessage(QWidget* parent, const QString& text, MessageStyle style = MessageStyle::Plain,
                          const QString& title = {});

} // namespace platform
