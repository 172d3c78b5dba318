// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/CaptionPage.h"

#include "art/Artwork.h"
#include "platform/FieldBackground.h"
#include "shell/DesignSession.h"
#include "shell/IconChooser.h"
#include "shell/PageLayout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace layout;

namespace {

struct ModeButton
{
    art::CaptionMode mode;
    int left;
    const char* name;
    const char* toolTip;
    const char* description;
};

constexpr std::array<ModeButton, 3> lineCounts{
    {{art::CaptionMode::Single, 420, "oneLineButton", "One line", "Draws the caption on one line."},
     {art::CaptionMode::Double, 900, "twoLinesButton", "Two lines", "Draws the caption on two lines."},
     {art::CaptionMode::Triple, 1380, "threeLinesButton", "Three lines",
      "Draws the caption on three lines."}}};
constexpr std::array<ModeButton, 3> alignments{
    {{art::CaptionMode::Left, 2700, "alignLeftButton", "Align left", "Sets the caption lines flush left."},
     {art::CaptionMode::Center, 3180, "alignCenterButton", "Center", "Centers the caption lines."},
     {art::CaptionMode::Right, 3660, "alignRightButton", "Align right",
      "Sets the caption lines flush right."}}};

const QString choiceInForce = QStringLiteral(" The choice in force is the dimmed button.");

} // namespace

CaptionPage::CaptionPage(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent)
    : WizardPage(parent), m_session(session), m_dialog(dialog)
{
}

void CaptionPage::buildControls()
{
    const InstructionFrames frames = addInstructionFrames(
        QStringLiteral("caption"),
        QStringLiteral(
            "Type your button captions in the spaces below.  Use extra spaces to offset your text to "
            "the right or left."),
        QStringLiteral("When you are happy with your selections, click on the button labeled Next."));
    QGroupBox* body = frames.lower;
    const auto modeButton = [body](const ModeButton& mode) {
        QPushButton* control = pictureButton(body, art::captionMode(mode.mode), mode.left, 300, 375, 375);
        control->setObjectName(QLatin1StringView(mode.name));
        control->setToolTip(QLatin1StringView(mode.toolTip));
        describe(control, control->toolTip(), QLatin1StringView(mode.description) + choiceInForce);
        return control;
    };
    std::transform(lineCounts.begin(), lineCounts.end(), m_lineCountButtons.begin(), modeButton);
    std::transform(alignments.begin(), alignments.end(), m_alignmentButtons.begin(), modeButton);
    const std::array<int, 3> captionTops{900, 1440, 1980};
    for (std::size_t line = 0; line < m_captionEdits.size(); ++line) {
        QLineEdit* edit = place(new QLineEdit(m_session.design().lines.at(line), body), 180,
                                captionTops.at(line), 4035, 285);
        edit->setObjectName(QStringLiteral("captionEdit%1").arg(line + 1));
        edit->setMaxLength(50);
        edit->setAlignment(Qt::AlignHCenter);
        describe(edit, QStringLiteral("Caption line %1").arg(line + 1));
        m_captionEdits.at(line) = edit;
    }
    // Between the line counts and the alignments.
    m_iconButton =
        named(button(body, QStringLiteral("Icon..."), 1860, 300, 720, 375), QStringLiteral("iconButton"));
    describe(m_iconButton, QStringLiteral("Icon"),
             QStringLiteral("Chooses an icon to stand beside the caption, or none."));
    addNavigation(QStringLiteral("Next"));
    // Last of the page's own controls: a line count or alignment that goes
    // off hands the focus on within its group, as before.
    chainFocus({m_lineCountButtons[0], m_lineCountButtons[1], m_lineCountButtons[2], m_alignmentButtons[0],
                m_alignmentButtons[1], m_alignmentButtons[2], m_captionEdits[0], m_captionEdits[1],
                m_captionEdits[2], m_iconButton, previousButton(), nextButton()});
    connect(m_iconButton, &QPushButton::clicked, this, &CaptionPage::chooseIcon);

    for (int lines = 1; lines <= 3; ++lines) {
        connect(m_lineCountButtons.at(lines - 1), &QPushButton::clicked, this,
                [this, lines] { m_session.setLineCount(lines); });
    }
    for (const render::Alignment alignment :
         {render::Alignment::Left, render::Alignment::Center, render::Alignment::Right}) {
        connect(m_alignmentButtons.at(static_cast<std::size_t>(alignment)), &QPushButton::clicked, this,
                [this, alignment] { m_session.setAlignment(alignment); });
    }
    for (int line = 0; line < 3; ++line) {
        connect(m_captionEdits.at(line), &QLineEdit::textChanged, this,
                [this, line](const QString& text) { m_session.setCaptionLine(line, text); });
    }
    connect(&m_session, &DesignSession::changed, this, &CaptionPage::showDesign);
    showDesign();
}

void CaptionPage::chooseIcon()
{
    if (!m_iconChooser) {
        m_iconChooser = new IconChooser(m_session, m_dialog, window());
    }
    m_iconChooser->show();
    m_iconChooser->raise();
    m_iconChooser->activateWindow();
}

void CaptionPage::showDesign()
{
    const render::ButtonDesign& design = m_session.design();
    // Button by button in a fixed order, line counts from one to three and
    // alignments from right to left: a focused button that goes off hands the
    // focus on by that order; but never into a caption box, where it would
    // select the text for the next key to replace: it stays in the group, on
    // the chosen button's neighbour.
    const auto select = [](const std::array<QPushButton*, 3>& group, std::size_t chosen,
                           const std::array<std::size_t, 3>& order) {
        const bool hadFocus = group.at(chosen)->hasFocus();
        for (const std::size_t index : order) {
            group.at(index)->setEnabled(index != chosen);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); hadFocus && edit) {
            edit->deselect();
            group.at(chosen == 0 ? 1 : chosen - 1)->setFocus(Qt::OtherFocusReason);
        }
    };
    select(m_lineCountButtons, static_cast<std::size_t>(design.lineCount - 1), {0, 1, 2});
    select(m_alignmentButtons, static_cast<std::size_t>(design.alignment), {2, 1, 0});

    for (std::size_t line = 0; line < m_captionEdits.size(); ++line) {
        QLineEdit* edit = m_captionEdits.at(line);
        // Only a line the session changed: the box being typed in keeps its
        // cursor. Shown, not handed back to the session.
        if (edit->text() != design.lines.at(line)) {
            const QSignalBlocker quiet(edit);
            edit->setText(design.lines.at(line));
        }
        if (line > 0) {
            const bool used = static_cast<int>(line) < design.lineCount;
            edit->setEnabled(used);
            platform::setFieldBackground(edit, used ? QPalette::Base : QPalette::Button);
        }
    }
}
