// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/SharedDialog.h"

#include "platform/FileDialogSetup.h"
#include "platform/FontColorDialog.h"

#include <QFileDialog>
#include <algorithm>

namespace platform {

QStringList SharedDialog::nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        const QString& description = parts.at(at);
        const QString& pattern = parts.at(at + 1);
        // Qt reads the patterns from the parentheses of the description.
        entries.append(description.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))
                           ? description
                           : description + QStringLiteral(" (") + QString(pattern).replace(';', ' ') +
                                 QLatin1Char(')'));
    }
    return entries;
}

bool SharedDialog::chooseFileToOpen(QWidget* parent)
{
    return chooseFile(parent, FileRequest::Kind::Open);
}

bool SharedDialog::chooseFileToSave(QWidget* parent)
{
    return chooseFile(parent, FileRequest::Kind::Save);
}

bool SharedDialog::chooseFile(QWidget* parent, FileRequest::Kind kind)
{
    const QStringList filters = nameFilters(filter);
    const int index = filters.isEmpty() ? 1 : std::clamp(filterIndex, 1, static_cast<int>(filters.size()));
    const FileRequest request{kind, windowTitle, filters, index, fileName};

    std::optional<FileAnswer> answer;
    if (DialogSeam* seam = DialogSeam::installed()) {
        answer = seam->fileDialog(request);
    } else {
        NameOnlyIconProvider icons; // outlives the dialog that uses it
        QFileDialog dialog(parent, request.title);
        // Qt's own dialog, never the desktop's: the desktop's dialogs keep a
        // history of recent files under the user's home.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite); // the handler asks itself
        dialog.setAcceptMode(kind == FileRequest::Kind::Save ? QFileDialog::AcceptSave
                                                             : QFileDialog::AcceptOpen);
        dialog.setFileMode(kind == FileRequest::Kind::Save ? QFileDialog::AnyFile
                                                           : QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (!filters.isEmpty()) {
            dialog.selectNameFilter(filters.at(index - 1));
        }
        prepareFileDialog(dialog, request.fileName, icons);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
            answer = FileAnswer{dialog.selectedFiles().constFirst(),
                                chosen < 0 ? index : static_cast<int>(chosen) + 1};
        }
    }

    if (!answer) {
        return false;
    }
    fileName = answer->fileName;
    filterIndex = answer->filterIndex;
    return true;
}

bool SharedDialog::chooseFont(QWidget* parent)
{
    FontChoice choice = font;
    const bool accepted = DialogSeam::installed() ? DialogSeam::installed()->fontDialog(choice)
                                                  : FontColorDialog::choose(parent, choice);
    if (accepted) {
        font = choice;
    }
    return accepted;
}

} // namespace platform
