// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/SavePage.h"

#include "art/Artwork.h"
#include "links/Addresses.h"
#include "links/OpenInBrowser.h"
#include "platform/AccessibleLink.h"
#include "platform/ClickableLabel.h"
#include "platform/ImageBox.h"
#include "shell/PageLayout.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace layout;

SavePage::SavePage(QWidget* parent) : WizardPage(parent) {}

void SavePage::buildControls()
{
    const InstructionFrames frames = addInstructionFrames(
        QStringLiteral("save"),
        QStringLiteral(
            "Your button is complete.  The completed button is displayed in the preview box below."),
        QStringLiteral("If your happy with your button, choose one of the options below."));
    named(blueNote(frames.lower,
                   QStringLiteral("To copy this button to the clipboard, and later paste it into another "
                                  "application, choose Copy below."),
                   120, 300, 4155, 405),
          QStringLiteral("copyNote"));
    m_copyButton = named(button(frames.lower, QStringLiteral("Copy"), 1680, 780, 1035, 375),
                         QStringLiteral("copyButton"));
    named(blueNote(frames.lower,
                   QStringLiteral("To save this button for use in other applications or on the internet, "
                                  "choose Save below."),
                   120, 1440, 4155, 405),
          QStringLiteral("saveNote"));
    m_saveButton = named(button(frames.lower, QStringLiteral("Save"), 1680, 1860, 1035, 375),
                         QStringLiteral("saveButton"));

    auto* creditLabel =
        named(place(new platform::ClickableLabel(QStringLiteral("Graphics Conversion By"), this), 1680, 4440,
                    2055, 195),
              QStringLiteral("converterCredit"));
    creditLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    creditLabel->setFont(smallFonts());
    auto* makerName =
        named(place(new platform::ClickableLabel(links::converterMakerName, this), 1680, 4620, 2055, 195),
              QStringLiteral("converterName"));
    makerName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = makerName->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    makerName->setPalette(palette);
    auto* logo =
        named(place(new platform::ImageBox(this), 3780, 4380, 720, 510), QStringLiteral("converterLogo"));
    logo->setImage(art::converterLogo(), [] { return art::converterLogo(2); });
    platform::markAsLink(logo);
    m_converterCredit = {creditLabel, makerName, logo};
    const QCursor hand(QPixmap::fromImage(art::handCursor()), art::handHotSpot.x(), art::handHotSpot.y());
    const QString toMaker =
        QStringLiteral("Opens the web site of %1, on whose library the converter is built.")
            .arg(links::converterMakerName);
    for (QWidget* credit : m_converterCredit) {
        credit->setCursor(hand);
        credit->setAccessibleDescription(toMaker);
    }
    logo->setAccessibleName(links::converterMakerName + QStringLiteral(" logo"));
    addNavigation(QString());

    chainFocus({m_copyButton, m_saveButton, previousButton(), creditLabel, makerName, logo});
    // The credit opens its page from the keyboard too.
    logo->setFocusPolicy(Qt::StrongFocus);

    connect(m_copyButton, &QPushButton::clicked, this, &SavePage::copyRequested);
    connect(m_saveButton, &QPushButton::clicked, this, &SavePage::saveRequested);
    for (platform::ClickableLabel* credit : {creditLabel, makerName}) {
        connect(credit, &platform::ClickableLabel::clicked, this, &SavePage::openConverterSite);
    }
    connect(logo, &platform::ImageBox::clicked, this, &SavePage::openConverterSite);
}

void SavePage::openConverterSite()
{
    links::openWebPage(this, links::converterMakerWebSite);
}
