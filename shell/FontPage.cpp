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
    // The dialog starts from the caption font; it keeps its own colour.
    const QFont current = m_session.design().font;
    platform::FontChoice& font = m_dialog.font;
    font.family = current.family();
    font.bold = current.bold();
    font.italic = current.italic();
    font.pointSize = static_cast<float>(current.pointSizeF());
    font.strikeOut = current.strikeOut();
    font.underline = current.underline();

    // On Cancel the dialog still holds what it was given, and its colour.
    m_dialog.chooseFont(this);

    QFont chosen = current;
    chosen.setFamily(font.family);
    chosen.setBold(font.bold);
    chosen.setItalic(font.italic);
    if (font.pointSize > 0) {
        chosen.setPointSizeF(font.pointSize);
    }
    chosen.setStrikeOut(font.strikeOut);
    chosen.setUnderline(font.underline);
    m_session.setCaptionFont(chosen, font.color);
}
