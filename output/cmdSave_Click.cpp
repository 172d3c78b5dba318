#include "shell/frmMain.h"

void frmMain::cmdSave_Click()
{
    // Not built yet: saving comes with the converter.
}
