// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What a screen reader says of each control: a name for every one that takes
// the focus (Qt names buttons and labels by their text; picture buttons,
// lists and text boxes have none of their own), and a description where the
// name alone does not tell what the control does.

#include "links/Addresses.h"
#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/SortedComboBox.h"
#include "shell/ButtonPreview.h"
#include "shell/MainWindow.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {

void describe(QWidget* control, const QString& name, const QString& description = {})
{
    control->setAccessibleName(name);
    if (!description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

const QString choiceInForce = QStringLiteral(" The choice in force is the dimmed button.");

} // namespace

void MainWindow::nameControls()
{
    describe(findChild<QWidget*>(QStringLiteral("banner")), QStringLiteral("Quorvelle"));

    describe(m_setList, QStringLiteral("Button set"));
    if (QLineEdit* field = m_setList->lineEdit()) {
        describe(field, QStringLiteral("Button set name"));
    }
    describe(m_setList->view(), QStringLiteral("Button sets"));
    describe(m_styleList, QStringLiteral("Button style"),
             QStringLiteral("The styles of the listed button set; the chosen one is the button's picture."));

    const std::array<QString, 3> lineCounts{QStringLiteral("one line"), QStringLiteral("two lines"),
                                            QStringLiteral("three lines")};
    for (std::size_t index = 0; index < lineCounts.size(); ++index) {
        QPushButton* button = m_lineCountButtons.at(index);
        describe(button, button->toolTip(),
                 QStringLiteral("Draws the caption on %1.").arg(lineCounts.at(index)) + choiceInForce);
    }
    const std::array<QString, 3> alignments{QStringLiteral("Sets the caption lines flush left."),
                                            QStringLiteral("Centers the caption lines."),
                                            QStringLiteral("Sets the caption lines flush right.")};
    for (std::size_t index = 0; index < alignments.size(); ++index) {
        QPushButton* button = m_alignmentButtons.at(index);
        describe(button, button->toolTip(), alignments.at(index) + choiceInForce);
    }
    for (std::size_t line = 0; line < m_captionEdits.size(); ++line) {
        describe(m_captionEdits.at(line), QStringLiteral("Caption line %1").arg(line + 1));
    }

    const QString toMaker =
        QStringLiteral("Opens the web site of %1, on whose library the converter is built.")
            .arg(links::converterMakerName);
    for (QWidget* credit : m_converterCredit) {
        credit->setAccessibleDescription(toMaker);
    }
    m_converterCredit.back()->setAccessibleName(links::converterMakerName + QStringLiteral(" logo"));

    describe(m_preview, QStringLiteral("Preview"));
    describePreview();
}

void MainWindow::describePreview()
{
    QStringList lines;
    for (int line = 0; line < m_design.lineCount; ++line) {
        lines.append(m_design.lines.at(static_cast<std::size_t>(line)));
    }
    m_preview->setAccessibleDescription(
        QStringLiteral("The button as it will be saved, %1 by %2 pixels, with the caption: %3")
            .arg(m_design.background.width())
            .arg(m_design.background.height())
            .arg(lines.join(QStringLiteral(" / "))));
}
