// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ColorDialog.h"

#include "platform/DialogSeam.h"

#include <QColorDialog>

namespace platform {

std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title)
{
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->colorDialog(ColorRequest{title, initial});
    }
    // Qt's own dialog: the desktop's may keep custom colors of its own.
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

} // namespace platform
