// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FolderDialog.h"

#include "platform/DialogSeam.h"
#include "platform/FileDialogSetup.h"

#include <QFileDialog>

namespace platform {

std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& startFolder)
{
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->folderDialog(FolderRequest{title, startFolder});
    }
    NameOnlyIconProvider icons; // outlives the dialog that uses it
    // Opened where the file dialogs open, never in a pseudo file system, and
    // with icons from names alone, so that no folder can make it block.
    QFileDialog dialog(parent, title,
                       fileDialogFolder(startFolder.isEmpty() ? QString() : startFolder + QLatin1Char('/'),
                                        homeOrApplicationFolder()));
    // Qt's own dialog, as for files: the desktop's keeps a history under the
    // user's home.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
