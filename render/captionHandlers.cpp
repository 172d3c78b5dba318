// The line-count and alignment buttons and the caption boxes. The selection
// of each group is held by its one disabled button.

#include "platform/PictureBox.h"
#include "platform/SystemColors.h"
#include "render/mdlMain.h"
#include "shell/frmMain.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::SystemColor;

void setCaptionBox(QLineEdit* box, bool enabled)
{
    box->setEnabled(enabled);
    platform::setBackColor(box, enabled ? SystemColor::Window : SystemColor::ButtonFace);
}

} // namespace

void frmMain::cmdSingle_Click()
{
    cmdSingle->setEnabled(false);
    cmdDouble->setEnabled(true);
    cmdTriple->setEnabled(true);
    setCaptionBox(txtCaption[1], false);
    setCaptionBox(txtCaption[2], false);
    picButton->cls();
    mdlMain::RenderButton(*this);
}

void frmMain::cmdDouble_Click()
{
    cmdSingle->setEnabled(true);
    cmdDouble->setEnabled(false);
    cmdTriple->setEnabled(true);
    setCaptionBox(txtCaption[1], true);
    setCaptionBox(txtCaption[2], false);
    picButton->cls();
    mdlMain::RenderButton(*this);
}

void frmMain::cmdTriple_Click()
{
    cmdSingle->setEnabled(true);
    cmdDouble->setEnabled(true);
    cmdTriple->setEnabled(false);
    setCaptionBox(txtCaption[1], true);
    setCaptionBox(txtCaption[2], true);
    picButton->cls();
    mdlMain::RenderButton(*this);
}

void frmMain::cmdLeftAlign_Click()
{
    cmdRightAlign->setEnabled(true);
    cmdCenterAlign->setEnabled(true);
    cmdLeftAlign->setEnabled(false);
    picButton->cls();
    mdlMain::RenderButton(*this);
}

void frmMain::cmdCenterAlign_Click()
{
    cmdRightAlign->setEnabled(true);
    cmdCenterAlign->setEnabled(false);
    cmdLeftAlign->setEnabled(true);
    picButton->cls();
    mdlMain::RenderButton(*this);
}

void frmMain::cmdRightAlign_Click()
{
    cmdRightAlign->setEnabled(false);
    cmdCenterAlign->setEnabled(true);
    cmdLeftAlign->setEnabled(true);
    picButton->cls();
    mdlMain::RenderButton(*this);
}

void frmMain::txtCaption_Change(qint16 Index)
{
    Q_UNUSED(Index)
    mdlMain::RenderButton(*this);
}
