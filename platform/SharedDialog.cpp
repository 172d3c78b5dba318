// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/SharedDialog.h"

#include "platform/FileDialogSetup.h"
#include "platform/FontColorDialog.h"

#include <QFileDialog>
#include <algorithm>

namespace platform {

SharedDialog::~SharedDialog()
{
    delete m_fileDialog.data(); // before the icon provider it uses
}

QFileDialog& SharedDialog::fileDialog(QWidget* parent)
{
    QWidget* window = parent != nullptr ? parent->window() : nullptr;
    if (m_fileDialog != nullptr && m_fileDialog->parentWidget() != window) {
        delete m_fileDialog.data();
    }
    if (m_fileDialog == nullptr) {
        m_fileDialog = new QFileDialog(window); // owned by the window, deleted here at the latest
        // Qt's own dialog, never the desktop's: the desktop's dialogs keep a
        // history of recent files under the user's home.
        m_fileDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_fileDialog->setOption(QFileDialog::DontConfirmOverwrite); // the export manager asks itself
        setUpFileDialog(*m_fileDialog, m_icons);
    }
    return *m_fileDialog;
}

std::optional<FileChoice> SharedDialog::getOpenFileName(QWidget* parent, const QString& title,
                                                        const QStringList& filters)
{
    const int index = filters.isEmpty() ? 1 : std::clamp(m_filterIndex, 1, static_cast<int>(filters.size()));
    return chooseFile(parent, FileRequest{FileRequest::Kind::Open, title, filters, index, m_fileName});
}

std::optional<FileChoice> SharedDialog::getSaveFileName(QWidget* parent, const QString& title,
                                                        const QStringList& filters,
                                                        const QString& selectedFilter,
                                                        const QString& proposedName)
{
    const int index = std::max(1, static_cast<int>(filters.indexOf(selectedFilter)) + 1);
    // The proposal and the entry it opens on are what the dialog holds from
    // now on, canceled or not.
    m_fileName = proposedName;
    m_filterIndex = index;
    return chooseFile(parent, FileRequest{FileRequest::Kind::Save, title, filters, index, proposedName});
}

std::optional<FileChoice> SharedDialog::chooseFile(QWidget* parent, FileRequest request)
{
    const QStringList& filters = request.filters;
    std::optional<FileAnswer> answer;
    if (DialogSeam* seam = DialogSeam::installed()) {
        answer = seam->fileDialog(request);
    } else {
        QFileDialog& dialog = fileDialog(parent);
        dialog.setWindowTitle(request.title);
        const bool save = request.kind == FileRequest::Kind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (!filters.isEmpty()) {
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
        }
        proposeInFileDialog(dialog, request.fileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
            answer = FileAnswer{dialog.selectedFiles().constFirst(),
                                chosen < 0 ? request.filterIndex : static_cast<int>(chosen) + 1};
        }
    }
    if (!answer) {
        return std::nullopt; // what was kept stays
    }
    m_fileName = answer->fileName;
    m_filterIndex = answer->filterIndex;
    const int entry = answer->filterIndex - 1;
    return FileChoice{answer->fileName, entry >= 0 && entry < filters.size() ? filters.at(entry) : QString()};
}

std::optional<FontAndColor> SharedDialog::getFont(QWidget* parent, const QFont& initial)
{
    const FontChoice initialChoice{initial.family(),
                                   static_cast<float>(initial.pointSizeF()),
                                   initial.bold(),
                                   initial.italic(),
                                   initial.underline(),
                                   initial.strikeOut(),
                                   m_color};
    std::optional<FontChoice> answer;
    if (DialogSeam* seam = DialogSeam::installed()) {
        answer = seam->fontDialog(initialChoice);
    } else if (FontChoice choice = initialChoice; FontColorDialog::choose(parent, choice)) {
        answer = choice;
    }
    if (!answer) {
        return std::nullopt;
    }
    const FontChoice& choice = *answer;
    m_color = choice.color;
    QFont font = initial;
    font.setFamily(choice.family);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    if (choice.pointSize > 0) {
        font.setPointSizeF(choice.pointSize);
    }
    font.setStrikeOut(choice.strikeOut);
    font.setUnderline(choice.underline);
    return FontAndColor{font, m_color};
}

} // namespace platform
