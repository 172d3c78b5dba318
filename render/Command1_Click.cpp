// "Change Font": the caption font and colour, through the shared dialog.

#include "platform/PictureBox.h"
#include "render/mdlMain.h"
#include "shell/frmMain.h"

void frmMain::Command1_Click()
{
    // 1. The dialog starts from the preview's font; it keeps its own colour.
    const QFont current = picButton->drawFont();
    dlgMain.fontName = current.family();
    dlgMain.fontBold = current.bold();
    dlgMain.fontItalic = current.italic();
    dlgMain.fontSize = static_cast<float>(current.pointSizeF());
    dlgMain.fontStrikethru = current.strikeOut();
    dlgMain.fontUnderline = current.underline();

    // 2. Screen fonts, printer fonts and effects (strikethrough, underline, colour).
    dlgMain.flags = 259;

    // 3. OK or Cancel: on Cancel the dialog still holds what it was given.
    dlgMain.showFont(this);

    // 4. Back to the preview, each value on its own, the colour last.
    QFont chosen = current;
    chosen.setFamily(dlgMain.fontName);
    chosen.setBold(dlgMain.fontBold);
    chosen.setItalic(dlgMain.fontItalic);
    if (dlgMain.fontSize > 0) {
        chosen.setPointSizeF(dlgMain.fontSize);
    }
    chosen.setStrikeOut(dlgMain.fontStrikethru);
    chosen.setUnderline(dlgMain.fontUnderline);
    picButton->setDrawFont(chosen);
    picButton->setForeColor(dlgMain.color);

    // 5.
    mdlMain::RenderButton(*this);
}
