// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/StylePage.h"

#include "library/BackgroundLimit.h"
#include "library/TemplateLibrary.h"
#include "picture/PictureLoader.h"
#include "platform/BusyCursor.h"
#include "platform/FileListBox.h"
#include "platform/MessageBox.h"
#include "platform/SharedDialog.h"
#include "platform/SortedComboBox.h"
#include "shell/DesignSession.h"
#include "shell/PageLayout.h"
#include "shell/StyleLookDialog.h"
#include "shell/StyleThumbnails.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace layout;

namespace {

const QString openTitle = QStringLiteral("Open Button Style");
const QStringList openFilters{QStringLiteral("BMP Files (*.bmp)"), QStringLiteral("ICO Files (*.ico)"),
                              QStringLiteral("WMF Files (*.wmf)"), QStringLiteral("EMF Files (*.emf)"),
                              QStringLiteral("JPG Files (*.jpg)"), QStringLiteral("RLE Files (*.rle)")};
const QString fallbackSet = QStringLiteral("Quorvelle Texture Styles");

} // namespace

StylePage::StylePage(DesignSession& session, platform::SharedDialog& dialog, QWidget* parent)
    : WizardPage(parent), m_session(session), m_dialog(dialog)
{
}

void StylePage::buildControls()
{
    const InstructionFrames frames = addInstructionFrames(
        QStringLiteral("style"),
        QStringLiteral(
            "Select the button set and style from the lists below.  Click the open button to open a "
            "different graphic."),
        QStringLiteral("When you are happy with your selections, click on the button labeled Next."));
    m_setList = named(place(new platform::SortedComboBox(frames.lower), 195, 300, 4005, 315),
                      QStringLiteral("setList"));
    m_styleList = named(place(new platform::FileListBox(frames.lower), 180, 660, 4035, 1260),
                        QStringLiteral("styleList"));
    m_openButton = named(button(frames.lower, QStringLiteral("Open"), 3420, 1980, 795, 315),
                         QStringLiteral("openButton"));
    m_lookButton = named(button(frames.lower, QStringLiteral("Size and Color..."), 1725, 1980, 1620, 315),
                         QStringLiteral("lookButton"));
    m_styleList->setItemDelegate(new StyleThumbnails(*m_styleList));
    addNavigation(QStringLiteral("Next"));
    chainFocus({m_setList, m_styleList, m_lookButton, m_openButton, previousButton(), nextButton()});

    describe(m_setList, QStringLiteral("Button set"));
    if (QLineEdit* field = m_setList->lineEdit()) {
        describe(field, QStringLiteral("Button set name"));
    }
    describe(m_setList->view(), QStringLiteral("Button sets"));
    describe(m_styleList, QStringLiteral("Button style"),
             QStringLiteral("The styles of the listed button set; the chosen one is the button's picture."));

    connect(m_setList, &platform::SortedComboBox::chosen, this, &StylePage::chooseSet);
    connect(m_styleList, &platform::FileListBox::selectedIndexChanged, this,
            [this] { m_session.chooseStyle(m_styleList->selectedIndex()); });
    connect(m_openButton, &QPushButton::clicked, this, &StylePage::openPicture);
    connect(m_lookButton, &QPushButton::clicked, this, &StylePage::editLook);
    connect(&m_session, &DesignSession::choiceChanged, this, &StylePage::showChoice);
    connect(&m_session, &DesignSession::changed, this,
            [this] { m_lookButton->setEnabled(m_session.design().style.has_value()); });
    m_lookButton->setEnabled(m_session.design().style.has_value());
    // What start-up chose, as the lists would have shown it from the start.
    fillSetList();
    showChoice();
}

void StylePage::editLook()
{
    if (!m_session.design().style) {
        return;
    }
    if (m_lookDialog && m_lookDialog->isVisible()) {
        m_lookDialog->raise();
        return;
    }
    // A new one each time: Cancel returns to the look it opened on.
    m_lookDialog = new StyleLookDialog(m_session, window());
    m_lookDialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over this page's upper part, below the window's title: the preview
    // frame at the window's foot stays in sight.
    m_lookDialog->move(mapToGlobal(QPoint(px(120), px(120))));
    m_lookDialog->open();
}

void StylePage::listSets()
{
    m_session.takeStyle(startListingSets());
}

DesignSession::PendingStyle StylePage::startListingSets()
{
    // Every folder of the library root is a button set; plain files, "." and
    // ".." and hidden entries are not. The user's own sets come after the
    // shipped ones.
    m_sets.clear();
    for (const library::ButtonSet& set : library::allButtonSets(m_session.applicationFolder())) {
        m_sets.append({set.name, set.own ? 1 : 0});
    }
    std::stable_sort(m_sets.begin(), m_sets.end(), [](const auto& first, const auto& second) {
        return platform::SortedComboBox::listsBefore(first.first, first.second, second.first, second.second);
    });
    if (m_setList != nullptr) {
        fillSetList();
    }
    // The alphabetically first set and its first style. Without any set the
    // style list stays empty and the default picture stands.
    return m_sets.isEmpty() ? DesignSession::PendingStyle()
                            : m_session.startChoosingSet(m_sets.first().first);
}

void StylePage::fillSetList()
{
    m_setList->clear();
    for (const auto& [name, group] : m_sets) {
        m_setList->addEntry(name, group);
    }
    // Names the listed set without choosing it.
    m_setList->setEditText(m_setList->itemText(0));
}

void StylePage::chooseSet()
{
    build();
    m_session.chooseSet(m_setList->currentText());
}

void StylePage::showChoice()
{
    if (m_styleList->folder() != m_session.styleFolder()) {
        m_styleList->setFolder(m_session.styleFolder(), m_session.styles());
    }
    m_styleList->showSelected(m_session.chosenStyle());
}

bool StylePage::fallBackFromTooLarge()
{
    platform::showMessage(this, QStringLiteral("That picture is too large!"));
    const QString folder = m_session.libraryRoot() + QLatin1Char('/') + fallbackSet;
    // A missing folder cannot become the list's folder, and a set of fewer
    // than two styles has no second entry to select: either ends the fallback
    // here, the background that stands still standing.
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    m_session.listStyles(folder);
    if (m_session.styles().size() < 2) {
        return false;
    }
    m_session.chooseStyle(1);
    m_session.chooseStyle(0);
    return true;
}

void StylePage::openPicture()
{
    // Title and filters only: the entry in force and the file name are what
    // the shared dialog last held. A canceled dialog and every failure change
    // nothing.
    const std::optional<platform::FileChoice> chosen = m_dialog.getOpenFileName(this, openTitle, openFilters);
    if (!chosen) {
        return;
    }
    focusPageControl();

    // Decoded aside, so that the window goes on painting and answering
    // while a large picture loads; the user's input waits meanwhile,
    // under the busy cursor, as it does while a button is saved.
    const picture::LoadedPicture loaded = [this, path = chosen->fileName] {
        const platform::BusyCursor busy;
        return m_session.pictures().run(
            [&path](picture::PictureLoader& loader) { return loader.load(path); });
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
        // A picture from disk is enlarged when needed.
        m_session.setBackground(loaded.image, {}, library::pictureSource(chosen->fileName), std::nullopt,
                                loaded.drawing);
        // Too large: shown first, then replaced by the fallback set's first
        // style once the message is dismissed.
        if (!library::fitsAsBackground(loaded.image.size()) && !fallBackFromTooLarge()) {
            return;
        }
    }
    // No style stays chosen under a picture from disk.
    m_session.chooseStyle(-1);
}
