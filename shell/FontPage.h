// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/WizardPage.h"

class DesignSession;
class QPushButton;

namespace platform {
class SharedDialog;
}

// The Font page: "Change Font", the caption font and colour through the
// shared dialog.
class FontPage : public WizardPage
{
    Q_OBJECT
public:
    FontPage(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent = nullptr);

public slots:
    void changeFont();

protected:
    void buildControls() override;

private:
    DesignSession& m_session;
    platform::SharedDialog& m_dialog;
    QPushButton* m_changeFontButton = nullptr;
};
