#include "shell/frmMain.h"

void frmMain::cmdCopy_Click()
{
    // Not built yet: copying comes with saving.
}
