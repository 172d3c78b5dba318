// Start-up and shut-down of the window.

#include "Version.h"
#include "platform/FileListBox.h"
#include "platform/SortedComboBox.h"
#include "render/mdlMain.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

void frmMain::Form_Load()
{
    // 1.
    m_applicationFolder = m_givenApplicationFolder;

    // 2.
    lblVersion->setText(
        QStringLiteral("Version %1.%2").arg(quorvelle::versionMajor).arg(quorvelle::versionMinor));

    // 3.
    cmbStyle->clear();

    // 4, 5. Every folder of the library root is a button set; plain files,
    // "." and ".." and hidden entries are not.
    const QString libraryRoot = applicationFolder() + QStringLiteral("/Template/");
    QDirIterator listing(libraryRoot, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (listing.hasNext()) {
        const QString name = listing.nextFileInfo().fileName();
        if (QFileInfo(libraryRoot + name).isDir()) {
            cmbStyle->addEntry(name);
        }
    }

    // 6, 7. The alphabetically first set and its first style, which
    // lstFiles_Click loads and draws. Without any set the style list stays
    // empty and the default picture stands.
    if (cmbStyle->listCount() > 0) {
        lstFiles->setPath(libraryRoot + cmbStyle->list(0));
        lstFiles->setSelected(0, true);
    }

    // 8.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The client area centred: move() would place the frame's corner.
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
    show();

    // 9.
    mdlMain::RenderButton(*this);

    // 10. Names the listed set without choosing it.
    cmbStyle->setText(cmbStyle->list(0));
}

void frmMain::Form_Unload(qint16& Cancel)
{
    // Nothing is asked, saved or deleted: the window simply goes, and with it
    // the program.
    Q_UNUSED(Cancel)
}
