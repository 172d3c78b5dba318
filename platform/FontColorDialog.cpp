#include "platform/FontColorDialog.h"

#include <QFontDialog>

namespace platform {

// First cut: Qt's font dialog, without a colour yet.
bool FontColorDialog::choose(QWidget* parent, FontChoice& choice)
{
    QFont initial(choice.name);
    initial.setPointSizeF(choice.size);
    initial.setBold(choice.bold);
    initial.setItalic(choice.italic);
    initial.setUnderline(choice.underline);
    initial.setStrikeOut(choice.strikethru);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, {}, QFontDialog::DontUseNativeDialog);
    if (!ok) {
        return false;
    }
    choice.name = font.family();
    choice.size = static_cast<float>(font.pointSizeF());
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikethru = font.strikeOut();
    return true;
}

} // namespace platform
