// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

// What makes a label or a picture act as a link from the keyboard.
namespace platform::linkkeys {

// The keys that press a focused control, as they press a button.
inline bool activates(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The style's focus frame round a focused control that draws no frame of its own.
inline void drawFocus(QWidget& widget, QPainter& painter)
{
    if (widget.hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(&widget);
        widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    }
}

} // namespace platform::linkkeys
