#include "shell/frmMain.h"

// Not built yet: the guide and the links come with their own change.
void frmMain::cmdUsersGuide_Click() {}
void frmMain::cmdWeb_Click() {}
void frmMain::cmdEmail_Click() {}
void frmMain::Label10_Click() {}
void frmMain::Label11_Click() {}
void frmMain::Picture2_Click() {}
