// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/Twips.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QPushButton;

// How the window and its pages place their controls: in twips at 15 per
// pixel, each position relative to its container (the window, a page, tab
// headers included, or the frame that holds the control).
namespace layout {

constexpr int px(int twips)
{
    return static_cast<int>(render::pixelsFromTwips(static_cast<float>(twips)));
}

template <typename Control> Control* place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(px(left), px(top), px(width), px(height));
    return control;
}

template <typename Control> Control* named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The program's face, 8.25 pt, and the small one of the notes, 6.75 pt.
QFont msSansSerif(bool bold = false);
QFont smallFonts();

// Frames draw their title on the border line: what is centered below the
// title is centered in the drawn border.
QGroupBox* frame(QWidget* parent, int left, int top, int width, int height, const QString& title = {});

// A label whose text wraps, from the top left.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height);

// The blue notes: Small Fonts 6.75 pt in red 0, green 0, blue 192.
QLabel* blueNote(QWidget* parent, const QString& text, int left, int top, int width, int height);

// A push button that Enter presses while it has the focus.
QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height);

// A button showing bitmap at its own size.
QPushButton* pictureButton(QWidget* parent, const QImage& bitmap, int left, int top, int width, int height);

// Tab goes from each control to the next, in the order given.
void chainFocus(std::initializer_list<QWidget*> controls);

// A control's accessible name, and its description where it has one.
void describe(QWidget* control, const QString& name, const QString& description = {});

} // namespace layout
