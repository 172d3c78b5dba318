#include "shell/frmMain.h"

#include "platform/ClickableLabel.h"
#include "platform/FileListBox.h"
#include "platform/PageControl.h"
#include "platform/PictureBox.h"
#include "platform/SortedComboBox.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

frmMain::frmMain(const QString& applicationFolder) : m_givenApplicationFolder(applicationFolder)
{
    createLayout();
    connectHandlers();
}

frmMain::~frmMain() = default;

void frmMain::connectHandlers()
{
    for (auto it = cmdNext.cbegin(); it != cmdNext.cend(); ++it) {
        const qint16 index = it.key();
        connect(it.value(), &QPushButton::clicked, this, [this, index] { cmdNext_Click(index); });
    }
    for (auto it = cmdPrevious.cbegin(); it != cmdPrevious.cend(); ++it) {
        const qint16 index = it.key();
        connect(it.value(), &QPushButton::clicked, this, [this, index] { cmdPrevious_Click(index); });
    }
    connect(tabMain, &platform::PageControl::tabChanged, this,
            [this](int previous) { tabMain_Click(static_cast<qint16>(previous)); });

    connect(cmbStyle, &platform::SortedComboBox::chosen, this, &frmMain::cmbStyle_Click);
    connect(lstFiles, &platform::FileListBox::selectionChanged, this, &frmMain::lstFiles_Click);
    connect(cmdLoadStyle, &QPushButton::clicked, this, &frmMain::cmdLoadStyle_Click);

    connect(cmdSingle, &QPushButton::clicked, this, &frmMain::cmdSingle_Click);
    connect(cmdDouble, &QPushButton::clicked, this, &frmMain::cmdDouble_Click);
    connect(cmdTriple, &QPushButton::clicked, this, &frmMain::cmdTriple_Click);
    connect(cmdLeftAlign, &QPushButton::clicked, this, &frmMain::cmdLeftAlign_Click);
    connect(cmdCenterAlign, &QPushButton::clicked, this, &frmMain::cmdCenterAlign_Click);
    connect(cmdRightAlign, &QPushButton::clicked, this, &frmMain::cmdRightAlign_Click);
    for (std::size_t line = 0; line < txtCaption.size(); ++line) {
        const auto index = static_cast<qint16>(line);
        connect(txtCaption.at(line), &QLineEdit::textChanged, this,
                [this, index] { txtCaption_Change(index); });
    }
    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);

    connect(cmdSave, &QPushButton::clicked, this, &frmMain::cmdSave_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmMain::cmdCopy_Click);

    connect(cmdUsersGuide, &QPushButton::clicked, this, &frmMain::cmdUsersGuide_Click);
    connect(cmdWeb, &QPushButton::clicked, this, &frmMain::cmdWeb_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmMain::cmdEmail_Click);
    connect(static_cast<platform::ClickableLabel*>(Label10), &platform::ClickableLabel::clicked, this,
            &frmMain::Label10_Click);
    connect(static_cast<platform::ClickableLabel*>(Label11), &platform::ClickableLabel::clicked, this,
            &frmMain::Label11_Click);
    connect(Picture2, &platform::PictureBox::clicked, this, &frmMain::Picture2_Click);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    qint16 cancel = 0;
    Form_Unload(cancel);
    event->accept();
}
