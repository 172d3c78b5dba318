// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Font page: "Change Font", the caption font and color through the
// shared dialog.

#include "shell/MainWindow.h"

void MainWindow::changeFont()
{
    // The dialog starts from the caption font; it keeps its own color.
    const QFont current = m_design.font;
    m_dialog.fontName = current.family();
    m_dialog.fontBold = current.bold();
    m_dialog.fontItalic = current.italic();
    m_dialog.fontSize = static_cast<float>(current.pointSizeF());
    m_dialog.fontStrikeOut = current.strikeOut();
    m_dialog.fontUnderline = current.underline();

    // On Cancel the dialog still holds what it was given, and its color.
    m_dialog.showFont(this);

    QFont chosen = current;
    chosen.setFamily(m_dialog.fontName);
    chosen.setBold(m_dialog.fontBold);
    chosen.setItalic(m_dialog.fontItalic);
    if (m_dialog.fontSize > 0) {
        chosen.setPointSizeF(m_dialog.fontSize);
    }
    chosen.setStrikeOut(m_dialog.fontStrikeOut);
    chosen.setUnderline(m_dialog.fontUnderline);
    m_design.font = chosen;
    m_design.color = m_dialog.color;
    redraw();
}
