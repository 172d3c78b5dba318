#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace platform {

// The two desktop colours the caption boxes use, mapped to the palette roles
// of the running style so that a dark theme stays readable.
enum class SystemColor {
    ButtonFace, // the face of a button: a box that cannot be typed in
    Window,     // the normal background of an editable text box
};

inline QColor systemColor(SystemColor colour)
{
    return QApplication::palette().color(colour == SystemColor::ButtonFace ? QPalette::Button
                                                                           : QPalette::Base);
}

// Sets the background a text box paints, in every state.
inline void setBackColor(QWidget* box, SystemColor colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, systemColor(colour));
    box->setPalette(palette);
}

} // namespace platform
