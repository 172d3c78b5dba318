// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Font page: "Change Font", the caption font and color through the
// shared dialog.

#include "shell/MainWindow.h"

void MainWindow::changeFont()
{
    // The dialog starts from the caption font; it keeps its own color.
    const QFont current = m_design.font;
    platform::FontChoice& font = m_dialog.font;
    font.family = current.family();
    font.bold = current.bold();
    font.italic = current.italic();
    font.pointSize = static_cast<float>(current.pointSizeF());
    font.strikeOut = current.strikeOut();
    font.underline = current.underline();

    // On Cancel the dialog still holds what it was given, and its color.
    m_dialog.chooseFont(this);

    QFont chosen = current;
    chosen.setFamily(font.family);
    chosen.setBold(font.bold);
    chosen.setItalic(font.italic);
    if (font.pointSize > 0) {
        chosen.setPointSizeF(font.pointSize);
    }
    chosen.setStrikeOut(font.strikeOut);
    chosen.setUnderline(font.underline);
    m_design.font = chosen;
    m_design.color = font.color;
    redraw();
}
