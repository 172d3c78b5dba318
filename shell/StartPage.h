// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "shell/WizardPage.h"

class QLabel;
class QPushButton;

// The first page: the banner, the version, and the guide, the web site and
// e-mail, each handed to the desktop at once.
class StartPage : public WizardPage
{
    Q_OBJECT
public:
    // applicationFolder holds the guide, Button.rtf.
    explicit StartPage(const QString& applicationFolder, QWidget* parent = nullptr);

    // "Version major.minor", from the build.
    void showVersion();

public slots:
    void openUsersGuide();
    void openWebSite();
    void sendEmail();

protected:
    void buildControls() override;

private:
    QString m_applicationFolder;
    QLabel* m_version = nullptr;
    QPushButton* m_usersGuideButton = nullptr;
    QPushButton* m_webSiteButton = nullptr;
    QPushButton* m_emailButton = nullptr;
};
