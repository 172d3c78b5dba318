// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/WizardPage.h"

#include <array>

class QPushButton;

// The last page: Copy and Save, which the window carries out with the
// finished button, and the converter credit, which opens its maker's web
// site.
class SavePage : public WizardPage
{
    Q_OBJECT
public:
    explicit SavePage(QWidget* parent = nullptr);

public slots:
    void openConverterSite();

signals:
    void copyRequested();
    void saveRequested();

protected:
    void buildControls() override;

private:
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    // The label, the maker's name and the logo.
    std::array<QWidget*, 3> m_converterCredit{};
};
