// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Style page: the button sets, the styles of one set, and "Open" for any
// picture from disk as the background.

#include "library/BackgroundLimit.h"
#include "library/DoubleSizeDrawing.h"
#include "library/TemplateLibrary.h"
#include "library/picture/PictureLoader.h"
#include "output/BusyCursor.h"
#include "platform/FileListBox.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "shell/MainWindow.h"
#include "styles/StyleTable.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace {

const QString openTitle = QStringLiteral("Open Button Style");
const QString openFilter =
    QStringLiteral("BMP Files (*.bmp)|*.bmp|ICO Files (*.ico)|*.ico|WMF Files (*.wmf)|*.wmf|"
                   "EMF Files (*.emf)|*.emf|JPG Files (*.jpg)|*.jpg|RLE Files (*.rle)|*.rle");
const QString fallbackSet = QStringLiteral("Quorvelle Texture Styles");

} // namespace

void MainWindow::chooseSet()
{
    const QString set =
        library::libraryRoot(m_applicationFolder) + QLatin1Char('/') + m_setList->currentText();
    m_styleList->setFolder(set, library::styles(set));
    // Raises chooseStyle, which loads the first style and redraws; an empty
    // set selects nothing and keeps the background.
    m_styleList->setSelected(0, true);
}

void MainWindow::chooseStyle()
{
    const int selected = m_styleList->selectedIndex();
    if (selected >= 0) {
        // An unreadable style keeps the background that stands.
        // Waited for without an event loop: a style is a small picture, and
        // no other handler may run in the middle of choosing it.
        const QString path = m_styleList->folder() + QLatin1Char('/') + m_styleList->fileName(selected);
        const auto [loaded, twice] = m_pictures.call([&path](picture::PictureLoader& loader) {
            picture::LoadedPicture style = loader.load(path);
            // Its drawing at twice the size, for HiDPI screens and the
            // double-size button; without one the renderer enlarges.
            QImage doubleSize =
                style.ok() ? library::loadDoubleSizeDrawing(path, style.image.size(), loader) : QImage();
            return std::pair(std::move(style), std::move(doubleSize));
        });
        if (loaded.ok()) {
            m_design.background = loaded.image;
            m_design.background2x = twice;
            // A style of the library's table is also known by its painter,
            // which draws its other states; any other picture of a set is
            // a plain picture.
            const styles::StyleSpec* spec =
                styles::findStyle(QDir(m_styleList->folder()).dirName(), m_styleList->fileName(selected));
            m_design.style = spec ? std::optional(render::LibraryStyle::own(*spec)) : std::nullopt;
        }
    }
    redraw();
}

bool MainWindow::fallBackFromTooLarge()
{
    platform::showMessage(this, QStringLiteral("That picture is too large!"));
    const QString folder = library::libraryRoot(m_applicationFolder) + QLatin1Char('/') + fallbackSet;
    // A missing folder cannot become the list's folder, and a set of fewer
    // than two styles has no second entry to select: either ends the fallback
    // here, the background that stands still standing.
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    m_styleList->setFolder(folder, library::styles(folder));
    if (m_styleList->count() < 2) {
        return false;
    }
    m_styleList->setSelected(1, true); // each raises chooseStyle
    m_styleList->setSelected(0, true);
    redraw();
    return true;
}

void MainWindow::openPicture()
{
    // Title and filter only: filter index and file name are what the shared
    // dialog last held. A canceled dialog and every failure end at the
    // common redraw below.
    [this] {
        m_dialog.windowTitle = openTitle;
        m_dialog.filter = openFilter;
        if (!m_dialog.chooseFileToOpen(this)) {
            return;
        }
        m_pages->setFocus();

        // Decoded aside, so that the window goes on painting and answering
        // while a large picture loads; the user's input waits meanwhile,
        // under the busy cursor, as it does while a button is saved.
        const picture::LoadedPicture loaded = [this, path = m_dialog.fileName] {
            const output::BusyCursor busy;
            return m_pictures.run([&path](picture::PictureLoader& loader) { return loader.load(path); });
        }();
        if (loaded.tooLarge) {
            // Beyond what the loader reads at all: too large for the preview
            // like any other, though it cannot be shown first.
            if (!fallBackFromTooLarge()) {
                return;
            }
        } else if (!loaded.ok()) {
            return; // an unreadable file changes nothing and says nothing
        } else {
            m_design.background = loaded.image;
            m_design.background2x = QImage(); // a picture from disk is enlarged when needed
            m_design.style.reset();
            redraw();
            // Too large: shown first, then replaced by the fallback set's first
            // style once the message is dismissed.
            if (!library::fitsAsBackground(m_design.background.size()) && !fallBackFromTooLarge()) {
                return;
            }
        }

        // No style stays selected under a picture from disk; clearing the
        // selection raises chooseStyle, which only redraws.
        for (int index = 0; index < m_styleList->count(); ++index) {
            m_styleList->setSelected(index, false);
        }
    }();
    redraw();
}
