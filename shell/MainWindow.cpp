// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/MainWindow.h"

#include "Version.h"
#include "art/Artwork.h"
#include "library/TemplateLibrary.h"
#include "platform/ClickableLabel.h"
#include "platform/FieldBackground.h"
#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "platform/Twips.h"
#include "shell/ButtonPreview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>

MainWindow::MainWindow(const QString& applicationFolder) : m_applicationFolder(applicationFolder)
{
    m_design.background = art::defaultPreviewPicture();
    createLayout();
    createPreviewMenu();
    connectControls();
    showDesignState();
    redraw();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectControls()
{
    for (QPushButton* next : m_nextButtons) {
        if (next != nullptr) {
            connect(next, &QPushButton::clicked, this, &MainWindow::nextPage);
        }
    }
    for (QPushButton* previous : m_previousButtons) {
        connect(previous, &QPushButton::clicked, this, &MainWindow::previousPage);
    }
    connect(m_pages, &platform::PageControl::currentPageChanged, this, &MainWindow::pageChanged);

    connect(m_setList, &platform::SortedComboBox::chosen, this, &MainWindow::chooseSet);
    connect(m_styleList, &platform::FileListBox::selectedIndexChanged, this, &MainWindow::chooseStyle);
    connect(m_openButton, &QPushButton::clicked, this, &MainWindow::openPicture);

    for (int lines = 1; lines <= 3; ++lines) {
        connect(m_lineCountButtons.at(lines - 1), &QPushButton::clicked, this,
                [this, lines] { setLineCount(lines); });
    }
    for (const render::Alignment alignment :
         {render::Alignment::Left, render::Alignment::Center, render::Alignment::Right}) {
        connect(m_alignmentButtons.at(static_cast<std::size_t>(alignment)), &QPushButton::clicked, this,
                [this, alignment] { setAlignment(alignment); });
    }
    for (int line = 0; line < 3; ++line) {
        connect(m_captionEdits.at(line), &QLineEdit::textChanged, this,
                [this, line](const QString& text) { setCaptionLine(line, text); });
    }
    connect(m_changeFontButton, &QPushButton::clicked, this, &MainWindow::changeFont);

    connect(m_saveButton, &QPushButton::clicked, this, &MainWindow::saveButton);
    connect(m_preview, &QWidget::customContextMenuRequested, this, &MainWindow::showPreviewMenu);
    connect(m_copyButton, &QPushButton::clicked, this, &MainWindow::copyButton);

    connect(m_usersGuideButton, &QPushButton::clicked, this, &MainWindow::openUsersGuide);
    connect(m_webSiteButton, &QPushButton::clicked, this, &MainWindow::openWebSite);
    connect(m_emailButton, &QPushButton::clicked, this, &MainWindow::sendEmail);
    for (QWidget* credit : {m_converterCredit[0], m_converterCredit[1]}) {
        connect(static_cast<platform::ClickableLabel*>(credit), &platform::ClickableLabel::clicked, this,
                &MainWindow::openConverterSite);
    }
    connect(static_cast<platform::ImageBox*>(m_converterCredit[2]), &platform::ImageBox::clicked, this,
            &MainWindow::openConverterSite);
}

void MainWindow::start()
{
    m_version->setText(
        QStringLiteral("Version %1.%2").arg(quorvelle::versionMajor).arg(quorvelle::versionMinor));

    // Every folder of the library root is a button set; plain files, "." and
    // ".." and hidden entries are not.
    m_setList->clear();
    const QString libraryRoot = library::libraryRoot(m_applicationFolder);
    for (const QString& set : library::buttonSets(libraryRoot)) {
        m_setList->addEntry(set);
    }

    // The alphabetically first set and its first style, which chooseStyle
    // loads and draws. Without any set the style list stays empty and the
    // default picture stands.
    if (m_setList->count() > 0) {
        const QString firstSet = libraryRoot + QLatin1Char('/') + m_setList->itemText(0);
        m_styleList->setFolder(firstSet, library::styles(firstSet));
        m_styleList->setSelected(0, true);
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The client area centered: move() would place the frame's corner.
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
    show();

    // Names the listed set without choosing it.
    m_setList->setEditText(m_setList->itemText(0));
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Once the window is on screen, what the first picture would wait for:
    // the metafile helper and the image plugins.
    if (!m_warmedUp) {
        m_warmedUp = true;
        m_pictures.post([](picture::PictureLoader& loader) { loader.warmUp(); });
    }
}

void MainWindow::setDesign(const render::ButtonDesign& design)
{
    m_design = design;
    m_design.lineCount = std::clamp(m_design.lineCount, 1, render::ButtonDesign::maxLines);
    for (std::size_t line = 0; line < m_captionEdits.size(); ++line) {
        const QSignalBlocker quiet(m_captionEdits.at(line));
        m_captionEdits.at(line)->setText(m_design.lines.at(line));
    }
    showDesignState();
    redraw();
}

void MainWindow::showDesignState()
{
    // Button by button in a fixed order, line counts from one to three and
    // alignments from right to left: a focused button that goes off hands the
    // focus on by that order, as it always has; but never into a caption box,
    // where it would select the text for the next key to replace: it stays
    // in the group, on the chosen button's neighbour.
    const auto select = [](const std::array<QPushButton*, 3>& group, std::size_t chosen,
                           const std::array<std::size_t, 3>& order) {
        const bool hadFocus = group.at(chosen)->hasFocus();
        for (const std::size_t index : order) {
            group.at(index)->setEnabled(index != chosen);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); hadFocus && edit) {
            edit->deselect();
            group.at(chosen == 0 ? 1 : chosen - 1)->setFocus(Qt::OtherFocusReason);
        }
    };
    select(m_lineCountButtons, static_cast<std::size_t>(m_design.lineCount - 1), {0, 1, 2});
    select(m_alignmentButtons, static_cast<std::size_t>(m_design.alignment), {2, 1, 0});

    for (int line = 1; line < 3; ++line) {
        QLineEdit* edit = m_captionEdits.at(line);
        const bool used = line < m_design.lineCount;
        edit->setEnabled(used);
        platform::setFieldBackground(edit, used ? QPalette::Base : QPalette::Button);
    }
}

void MainWindow::redraw()
{
    const QSize size = m_design.background.size();
    const render::Placement placement =
        render::previewPlacement(platform::twipsFromPixels(static_cast<float>(size.width())),
                                 platform::twipsFromPixels(static_cast<float>(size.height())));
    // Where the whole button would stand in the frame, and the part of it the
    // frame shows: all of any button that fits. Of a larger picture (one about
    // to be refused) only that part is drawn, so that opening it costs no
    // copies of the whole; Save and Copy then render the whole themselves.
    const QPoint corner(static_cast<int>(std::lround(platform::pixelsFromTwips(placement.left))),
                        static_cast<int>(std::lround(platform::pixelsFromTwips(placement.top))));
    const QRect shown = QRect(-corner, m_previewFrame->size()) & QRect(QPoint(0, 0), size);
    // Nothing may hold the last button while the next is drawn: the renderer
    // then redraws a keystroke's rows on it in place.
    m_button = QImage();
    m_preview->releaseImage();
    if (shown.size() == size || shown.isEmpty()) {
        m_button = m_renderer.render(m_design);
        m_preview->showDesign(m_design, m_button);
    } else {
        m_preview->showDesign(m_design, m_renderer.render(m_design, 1.0, shown), shown);
    }
    showContrast();
    describePreview();
    m_preview->setLeftTwips(placement.left + platform::twipsFromPixels(static_cast<float>(shown.left())));
    m_preview->setTopTwips(placement.top + platform::twipsFromPixels(static_cast<float>(shown.top())));
}

QImage MainWindow::finishedButton()
{
    return m_button.isNull() ? m_renderer.render(m_design) : m_button;
}

void MainWindow::nextPage()
{
    m_pages->setCurrentPage(m_pages->currentPage() + 1);
}

void MainWindow::previousPage()
{
    m_pages->setCurrentPage(m_pages->currentPage() - 1);
}

void MainWindow::pageChanged()
{
    // Paint the new page and take queued input first; a second page change
    // made meanwhile runs its own handler in here.
    QCoreApplication::processEvents();
    redraw();
}
