// Moving between the wizard's pages.

#include "platform/PageControl.h"
#include "render/mdlMain.h"
#include "shell/frmMain.h"

#include <QCoreApplication>

void frmMain::cmdNext_Click(qint16 Index)
{
    Q_UNUSED(Index)
    tabMain->setTab(tabMain->tab() + 1);
}

void frmMain::cmdPrevious_Click(qint16 Index)
{
    Q_UNUSED(Index)
    tabMain->setTab(tabMain->tab() - 1);
}

void frmMain::tabMain_Click(qint16 PreviousTab)
{
    Q_UNUSED(PreviousTab)
    // Paint the new page and take queued input first; a second page change
    // made meanwhile runs its own handler in here.
    QCoreApplication::processEvents();
    mdlMain::RenderButton(*this);
}
