// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/StartPage.h"

#include "Version.h"
#include "art/Artwork.h"
#include "links/Addresses.h"
#include "links/DesktopOpen.h"
#include "platform/ImageBox.h"
#include "shell/PageLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

using namespace layout;

StartPage::StartPage(const QString& applicationFolder, QWidget* parent)
    : WizardPage(parent), m_applicationFolder(applicationFolder)
{
}

void StartPage::buildControls()
{
    QGroupBox* titleFrame = frame(this, 120, 420, 4395, 1275);
    QGroupBox* linksFrame = frame(this, 120, 1800, 4395, 2475);
    auto* banner =
        named(place(new platform::ImageBox(titleFrame), 360, 240, 3750, 555), QStringLiteral("banner"));
    banner->setImage(art::titleBanner(), [] { return art::titleBanner(2); });
    m_version = named(place(new QLabel(QStringLiteral("Version x.x"), titleFrame), 90, 900, 4215, 255),
                      QStringLiteral("version"));
    m_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_version->setFont(msSansSerif(true));
    named(blueNote(linksFrame,
                   QStringLiteral("The Users Guide contains information about the features of this program, "
                                  "and information on how to improve them."),
                   120, 210, 4155, 375),
          QStringLiteral("usersGuideNote"));
    m_usersGuideButton = named(button(linksFrame, QStringLiteral("Users Guide"), 1530, 570, 1275, 285),
                               QStringLiteral("usersGuideButton"));
    named(blueNote(linksFrame,
                   QStringLiteral("For additional information, support, and upgrades, please visit our web "
                                  "site."),
                   120, 930, 4155, 375),
          QStringLiteral("webSiteNote"));
    m_webSiteButton = named(button(linksFrame, QStringLiteral("Go to Web"), 540, 1260, 1275, 285),
                            QStringLiteral("webSiteButton"));
    m_emailButton = named(button(linksFrame, QStringLiteral("Send Email"), 2520, 1260, 1275, 285),
                          QStringLiteral("emailButton"));
    addNavigation(QStringLiteral("Start"));
    // There is no page before the first: the way back stays, unusable.
    previousButton()->setEnabled(false);
    previousButton()->setVisible(false);

    chainFocus({m_usersGuideButton, m_webSiteButton, m_emailButton, nextButton()});
    describe(banner, QStringLiteral("Quorvelle"));

    connect(m_usersGuideButton, &QPushButton::clicked, this, &StartPage::openUsersGuide);
    connect(m_webSiteButton, &QPushButton::clicked, this, &StartPage::openWebSite);
    connect(m_emailButton, &QPushButton::clicked, this, &StartPage::sendEmail);
}

void StartPage::showVersion()
{
    build();
    m_version->setText(
        QStringLiteral("Version %1.%2").arg(quorvelle::versionMajor).arg(quorvelle::versionMinor));
}

void StartPage::openUsersGuide()
{
    // Beside the program, wherever it was started from: from a menu the
    // working folder is the home folder. The desktop's handler for .rtf
    // documents is its word processor.
    const QString guide = m_applicationFolder + QStringLiteral("/Button.rtf");
    links::openOrSay(this, QUrl::fromLocalFile(guide),
                     {QStringLiteral("No program was found that opens the user's guide, %1.").arg(guide),
                      QStringLiteral("Guide Not Opened")});
}

void StartPage::openWebSite()
{
    links::openOrSay(
        this, QUrl(links::productWebSite, QUrl::StrictMode),
        {QStringLiteral("Could not find associated Browser"), QStringLiteral("Browser Not Found")});
}

void StartPage::sendEmail()
{
    links::openOrSay(this, QUrl(QStringLiteral("mailto:") + links::supportEmail, QUrl::StrictMode),
                     {QStringLiteral("No e-mail program was found to write to %1.").arg(links::supportEmail),
                      QStringLiteral("E-mail Not Sent")});
}
