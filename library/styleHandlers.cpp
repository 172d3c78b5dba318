// The Style page's two lists: the button sets and the styles of one set.

#include "library/picture/PictureLoader.h"
#include "platform/FileListBox.h"
#include "platform/PictureBox.h"
#include "platform/SortedComboBox.h"
#include "render/mdlMain.h"
#include "shell/frmMain.h"

void frmMain::cmbStyle_Click()
{
    const QString set = cmbStyle->text();
    lstFiles->setPath(applicationFolder() + QStringLiteral("/Template/") + set);
    // Raises lstFiles_Click, which loads the first style and redraws; an empty
    // set selects nothing and keeps the background.
    lstFiles->setSelected(0, true);
}

void frmMain::lstFiles_Click()
{
    for (int index = 0; index < lstFiles->listCount(); ++index) {
        if (lstFiles->selected(index)) {
            const QString path = lstFiles->path() + QLatin1Char('/') + lstFiles->list(lstFiles->listIndex());
            // An unreadable style keeps the background that stands.
            const picture::LoadedPicture loaded = picture::loadPicture(path);
            if (loaded.ok()) {
                picButton->setPicture(loaded.image);
            }
        }
    }
    mdlMain::RenderButton(*this);
}
