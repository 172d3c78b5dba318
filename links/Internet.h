#pragma once

#include <QString>

class QWidget;

// Opening a web address in the desktop's browser, with the program's own
// messages when there is no browser or it cannot be started.
namespace Internet {

// Returns at once in every case: the browser runs on its own. parent owns
// the message boxes.
void OpenUrl(QWidget* parent, const QString& address);

} // namespace Internet
