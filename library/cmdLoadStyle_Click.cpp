// "Open": any picture from disk as the button's background.

#include "shell/frmMain.h"

void frmMain::cmdLoadStyle_Click()
{
    // Not built yet: opening a picture from disk comes with its own change.
}
