// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FolderDialog.h"

#include "platform/DialogSeam.h"

#include <QFileDialog>

namespace platform {

std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& startFolder)
{
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->folderDialog(FolderRequest{title, startFolder});
    }
    QFileDialog dialog(parent, title, startFolder);
    // Qt's own dialog, as for files: the desktop's keeps a history under the
    // user's home.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
