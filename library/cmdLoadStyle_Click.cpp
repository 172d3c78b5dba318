// "Open": any picture from disk as the button's background.

#include "library/picture/PictureLoader.h"
#include "platform/FileListBox.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/PictureBox.h"
#include "render/mdlMain.h"
#include "shell/frmMain.h"

#include <QFileInfo>

namespace {

const QString openTitle = QStringLiteral("Open Button Style");
const QString openFilter =
    QStringLiteral("BMP Files (*.bmp)|*.bmp|ICO Files (*.ico)|*.ico|WMF Files (*.wmf)|*.wmf|"
                   "EMF Files (*.emf)|*.emf|JPG Files (*.jpg)|*.jpg|RLE Files (*.rle)|*.rle");
const QString fallbackSet = QStringLiteral("Quorvelle Texture Styles");

// The preview area's limits, in twips; a picture of exactly this size fits.
constexpr float maxWidthTwips = 4380;
constexpr float maxHeightTwips = 930;

} // namespace

void frmMain::cmdLoadStyle_Click()
{
    // 1. A cancelled dialog ends the handler like any failure: every early
    // return below leads to the common end.
    dlgMain.cancelError = true;
    [this] {
        // 2. Title and filter only: filter index, flags and file name are what
        // the shared dialog last held.
        dlgMain.dialogTitle = openTitle;
        dlgMain.filter = openFilter;

        // 3.
        if (!dlgMain.showOpen(this)) {
            return;
        }

        // 4.
        tabMain->setFocus();

        // 5. An unreadable file changes nothing and says nothing.
        const picture::LoadedPicture loaded = picture::loadPicture(dlgMain.fileName);
        if (!loaded.ok()) {
            return;
        }
        picButton->setPicture(loaded.image);

        // 6.
        mdlMain::RenderButton(*this);

        // 7. Too large: shown first, then replaced by the fallback set's first
        // style once the message is dismissed.
        if (picButton->widthTwips() > maxWidthTwips || picButton->heightTwips() > maxHeightTwips) {
            platform::MsgBox(this, QStringLiteral("That picture is too large!"), platform::msgbox::okOnly);
            const QString folder = applicationFolder() + QStringLiteral("/Template/") + fallbackSet;
            // A missing folder cannot become the list's folder, and a set of
            // fewer than two styles has no second entry to select: either
            // ends the fallback here, the refused picture still standing.
            if (!QFileInfo(folder).isDir()) {
                return;
            }
            lstFiles->setPath(folder);
            if (lstFiles->listCount() < 2) {
                return;
            }
            lstFiles->setSelected(1, true); // each raises lstFiles_Click
            lstFiles->setSelected(0, true);
            mdlMain::RenderButton(*this);
        }

        // 8. Clearing the selected entry raises lstFiles_Click, which only
        // redraws.
        for (int index = 0; index < lstFiles->listCount(); ++index) {
            lstFiles->setSelected(index, false);
        }
    }();

    // 9. The common end.
    mdlMain::RenderButton(*this);
}
