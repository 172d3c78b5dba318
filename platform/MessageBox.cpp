// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/MessageBox.h"

#include "platform/DialogSeam.h"

#include <QMessageBox>

namespace platform {

QString applicationTitle()
{
    return QStringLiteral("Quorvelle");
}

MessageAnswer showMessage(QWidget* parent, const QString& text, MessageStyle style, const QString& title)
{
    const MessageRequest request{text, title.isEmpty() ? applicationTitle() : title, style};
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->messageBox(request);
    }

    const bool yesNo = style == MessageStyle::YesNo;
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setIcon(style == MessageStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (!yesNo) {
        return MessageAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace platform
