#pragma once

#include <QString>

class QWidget;

namespace platform {

// Message box styles and answers, numbered as the program's messages are.
namespace msgbox {
inline constexpr int okOnly = 0;
inline constexpr int yesNo = 4;
inline constexpr int exclamation = 48;
inline constexpr int ok = 1;
inline constexpr int yes = 6;
inline constexpr int no = 7;
} // namespace msgbox

// The title a message box shows when it is given no caption of its own.
QString applicationTitle();

// A modal message box; the first button is the default. Returns msgbox::ok,
// msgbox::yes or msgbox::no.
int MsgBox(QWidget* parent, const QString& text, int style = msgbox::okOnly, const QString& caption = {});

} // namespace platform
