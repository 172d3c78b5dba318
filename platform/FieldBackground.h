// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace platform {

// Paints a text box's background, in every state, in the color the running
// style gives role (QPalette::Base for a box that can be typed in,
// QPalette::Button for one that cannot), so that a dark theme stays readable.
inline void setFieldBackground(QWidget* box, QPalette::ColorRole role)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(role));
    box->setPalette(palette);
}

} // namespace platform
