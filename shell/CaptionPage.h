// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/WizardPage.h"

#include <array>

class DesignSession;
class IconChooser;
class QLineEdit;
class QPushButton;

namespace platform {
class SharedDialog;
}

// The Caption page: line count, alignment and the caption lines. The buttons
// of the choice in force are dimmed and the unused lines' boxes disabled, as
// the session's design says. "Icon..." opens the icon chooser beside the
// window.
class CaptionPage : public WizardPage
{
    Q_OBJECT
public:
    CaptionPage(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent = nullptr);

    // The icon chooser, made on its first use; null before.
    IconChooser* iconChooser() const { return m_iconChooser; }

public slots:
    void chooseIcon();

protected:
    void buildControls() override;

private:
    // The buttons and boxes as the design stands.
    void showDesign();

    DesignSession& m_session;
    platform::SharedDialog& m_dialog;
    QPushButton* m_iconButton = nullptr;
    IconChooser* m_iconChooser = nullptr;
    // One, two and three lines; left, center and right, in Alignment's order.
    std::array<QPushButton*, 3> m_lineCountButtons{};
    std::array<QPushButton*, 3> m_alignmentButtons{};
    std::array<QLineEdit*, 3> m_captionEdits{};
};
