// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace platform {

// The two desktop colors the caption boxes use, mapped to the palette roles
// of the running style so that a dark theme stays readable.
enum class SystemColor {
    ButtonFace, // the face of a button: a box that cannot be typed in
    Window,     // the normal background of an editable text box
};

inline QColor systemColor(SystemColor color)
{
    return QApplication::palette().color(color == SystemColor::ButtonFace ? QPalette::Button
                                                                          : QPalette::Base);
}

// Sets the background a text box paints, in every state.
inline void setBackColor(QWidget* box, SystemColor color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, systemColor(color));
    box->setPalette(palette);
}

} // namespace platform
