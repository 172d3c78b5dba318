#pragma once

#include "platform/DialogSeam.h"

class QWidget;

namespace platform {

// A modal font chooser with a text colour: face, size, bold, italic,
// underline, strikethrough and colour. Starts from choice; on OK writes the
// user's choice back into it and returns true, on Cancel leaves it alone.
class FontColorDialog
{
public:
    static bool choose(QWidget* parent, FontChoice& choice);
};

} // namespace platform
