#include "platform/MessageBox.h"

#include "platform/DialogSeam.h"

#include <QMessageBox>

namespace platform {

QString applicationTitle()
{
    return QStringLiteral("Quorvelle");
}

int MsgBox(QWidget* parent, const QString& text, int style, const QString& caption)
{
    const MessageRequest request{text, caption.isEmpty() ? applicationTitle() : caption, style};
    if (DialogSeam* seam = DialogSeam::installed()) {
        return seam->messageBox(request);
    }

    const bool yesNo = (style & 0x7) == msgbox::yesNo;
    QMessageBox box(parent);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setIcon((style & msgbox::exclamation) == msgbox::exclamation ? QMessageBox::Warning
                                                                     : QMessageBox::NoIcon);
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
        return msgbox::ok;
    }
    return answer == QMessageBox::Yes ? msgbox::yes : msgbox::no;
}

} // namespace platform
