// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/WizardPage.h"

#include <array>

class DesignSession;
class QLineEdit;
class QPushButton;

// The Caption page: line count, alignment and the caption lines. The buttons
// of the choice in force are dimmed and the unused lines' boxes disabled, as
// the session's design says.
class CaptionPage : public WizardPage
{
    Q_OBJECT
public:
    explicit CaptionPage(DesignSession& session, QWidget* parent = nullptr);

private:
    // The buttons and boxes as the design stands.
    void showDesign();

    DesignSession& m_session;
    // One, two and three lines; left, center and right, in Alignment's order.
    std::array<QPushButton*, 3> m_lineCountButtons{};
    std::array<QPushButton*, 3> m_alignmentButtons{};
    std::array<QLineEdit*, 3> m_captionEdits{};
};
