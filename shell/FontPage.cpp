// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/FontPage.h"

#include "platform/SharedDialog.h"
#include "shell/DesignSession.h"
#include "shell/PageLayout.h"

#include <QGroupBox>
#include <QPushButton>

using namespace layout;

FontPage::FontPage(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent)
    : WizardPage(parent), m_session(session), m_dialog(dialog)
{
}

void FontPage::buildControls()
{
    const InstructionFrames frames = addInstructionFrames(
        QStringLiteral("font"),
        QStringLiteral(
            "To select a different font or to change the attributes of the current font, select Change "
            "Font below."),
        QStringLiteral("When you are happy with your selection, click on the button labeled Next."));
    m_changeFontButton = named(button(frames.lower, QStringLiteral("Change Font"), 1620, 1140, 1155, 405),
                               QStringLiteral("changeFontButton"));
    addNavigation(QStringLiteral("Next"));
    chainFocus({m_changeFontButton, previousButton(), nextButton()});
    connect(m_changeFontButton, &QPushButton::clicked, this, &FontPage::changeFont);
}

void FontPage::changeFont()
{
    // The dialog starts from the caption font; it keeps its own colour, which
    // the caption takes even when the user cancels.
    const QFont current = m_session.design().font;
    const std::optional<platform::FontAndColor> chosen = m_dialog.getFont(this, current);
    m_session.setCaptionFont(chosen ? chosen->font : current, m_dialog.fontColor());
}
