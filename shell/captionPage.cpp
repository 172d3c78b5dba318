// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Caption page: line count, alignment and the caption lines.

#include "shell/MainWindow.h"

#include <algorithm>

void MainWindow::setLineCount(int lineCount)
{
    m_design.lineCount = std::clamp(lineCount, 1, render::ButtonDesign::maxLines);
    showDesignState();
    redraw();
}

void MainWindow::setAlignment(render::Alignment alignment)
{
    m_design.alignment = alignment;
    showDesignState();
    redraw();
}

void MainWindow::setCaptionLine(int line, const QString& text)
{
    m_design.lines.at(static_cast<std::size_t>(line)) = text;
    redraw();
}
