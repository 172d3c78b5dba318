// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Style page: the button sets, the styles of one set, and "Open" for any
// picture from disk as the background.

#include "library/DoubleSizeDrawing.h"
#include "library/picture/PictureLoader.h"
#include "platform/FileListBox.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"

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

bool tooLarge(const QImage& picture)
{
    return platform::twipsFromPixels(static_cast<float>(picture.width())) > maxWidthTwips ||
           platform::twipsFromPixels(static_cast<float>(picture.height())) > maxHeightTwips;
}

} // namespace

void MainWindow::chooseSet()
{
    m_styleList->setPath(m_applicationFolder + QStringLiteral("/Template/") + m_setList->text());
    // Raises chooseStyle, which loads the first style and redraws; an empty
    // set selects nothing and keeps the background.
    m_styleList->setSelected(0, true);
}

void MainWindow::chooseStyle()
{
    const int selected = m_styleList->listIndex();
    if (selected >= 0) {
        // An unreadable style keeps the background that stands.
        const QString style = m_styleList->path() + QLatin1Char('/') + m_styleList->list(selected);
        const picture::LoadedPicture loaded = picture::loadPicture(style);
        if (loaded.ok()) {
            m_design.background = loaded.image;
            // Its drawing at twice the size, for HiDPI screens and the
            // double-size button; without one the renderer enlarges.
            m_design.background2x = library::loadDoubleSizeDrawing(style, loaded.image.size());
        }
    }
    redraw();
}

void MainWindow::openPicture()
{
    // Title and filter only: filter index and file name are what the shared
    // dialog last held. A canceled dialog and every failure end at the
    // common redraw below.
    [this] {
        m_dialog.dialogTitle = openTitle;
        m_dialog.filter = openFilter;
        if (!m_dialog.showOpen(this)) {
            return;
        }
        m_pages->setFocus();

        // An unreadable file changes nothing and says nothing.
        const picture::LoadedPicture loaded = picture::loadPicture(m_dialog.fileName);
        if (!loaded.ok()) {
            return;
        }
        m_design.background = loaded.image;
        m_design.background2x = QImage(); // a picture from disk is enlarged when needed
        redraw();

        // Too large: shown first, then replaced by the fallback set's first
        // style once the message is dismissed.
        if (tooLarge(m_design.background)) {
            platform::showMessage(this, QStringLiteral("That picture is too large!"));
            const QString folder = m_applicationFolder + QStringLiteral("/Template/") + fallbackSet;
            // A missing folder cannot become the list's folder, and a set of
            // fewer than two styles has no second entry to select: either
            // ends the fallback here, the refused picture still standing.
            if (!QFileInfo(folder).isDir()) {
                return;
            }
            m_styleList->setPath(folder);
            if (m_styleList->listCount() < 2) {
                return;
            }
            m_styleList->setSelected(1, true); // each raises chooseStyle
            m_styleList->setSelected(0, true);
            redraw();
        }

        // No style stays selected under a picture from disk; clearing the
        // selection raises chooseStyle, which only redraws.
        for (int index = 0; index < m_styleList->listCount(); ++index) {
            m_styleList->setSelected(index, false);
        }
    }();
    redraw();
}
