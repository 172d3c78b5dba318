// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/MainWindow.h"

#include "art/Artwork.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "render/Twips.h"
#include "shell/ButtonPreview.h"
#include "shell/CaptionPage.h"
#include "shell/FontPage.h"
#include "shell/PageLayout.h"
#include "shell/PreviewBackdrop.h"
#include "shell/SavePage.h"
#include "shell/StartPage.h"
#include "shell/StylePage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace layout;

MainWindow::MainWindow(const QString& applicationFolder)
    : m_session(applicationFolder), m_exports(this, m_dialog, applicationFolder)
{
    createLayout();
    createPreviewMenu();
    connect(&m_session, &DesignSession::changed, this, &MainWindow::redraw);
    redraw();
}

MainWindow::~MainWindow()
{
    // Taking the window apart moves the focus, and the pages speak to the
    // session as they lose it: end them while the session is still here.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void MainWindow::createLayout()
{
    // Fonts the layout names that fontconfig has no alias for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans"));

    setWindowTitle(QStringLiteral("Quorvelle"));
    setWindowIcon(art::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(msSansSerif());
    // One face for the whole program: the file, font and message dialogs
    // draw in it too, not in the desktop's default.
    QApplication::setFont(msSansSerif());
    setFixedSize(px(4755), px(6375));

    // The pages in the page control's coordinates, tab headers included.
    m_pages = named(place(new platform::PageControl({}, this), 60, 60, 4635, 4995), QStringLiteral("pages"));
    m_startPage = new StartPage(m_session.applicationFolder(), m_pages);
    m_stylePage = new StylePage(m_session, m_dialog, m_pages);
    m_captionPage = new CaptionPage(m_session, m_dialog, m_pages);
    m_fontPage = new FontPage(m_session, m_dialog, m_pages);
    m_savePage = new SavePage(m_pages);
    const std::array<std::pair<QString, WizardPage*>, 5> pages{{{QStringLiteral("Start"), m_startPage},
                                                                {QStringLiteral("Style"), m_stylePage},
                                                                {QStringLiteral("Caption"), m_captionPage},
                                                                {QStringLiteral("Font"), m_fontPage},
                                                                {QStringLiteral("Save"), m_savePage}}};
    for (const auto& [title, page] : pages) {
        m_pages->addPage(title, page);
        connect(page, &WizardPage::built, this, [this, page = page] { pageBuilt(*page); });
    }
    // A page's controls are made when it is first shown, not before.
    connect(m_pages, &platform::PageControl::pageAboutToShow, this,
            [this](int index) { static_cast<WizardPage*>(m_pages->page(index))->build(); });
    connect(m_pages, &platform::PageControl::currentPageChanged, this, &MainWindow::pageChanged);
    m_startPage->build();
    connect(m_savePage, &SavePage::saveRequested, this, &MainWindow::saveButton);
    connect(m_savePage, &SavePage::copyRequested, this, &MainWindow::copyButton);

    // The preview frame, on no page and always visible.
    m_previewFrame =
        named(frame(this, 60, 5100, 4635, 1215, QStringLiteral("Preview")), QStringLiteral("previewFrame"));
    m_preview =
        named(place(new ButtonPreview(m_previewFrame), 1560, 420, 1500, 450), QStringLiteral("preview"));
    m_previewBackdrop = new PreviewBackdrop(m_previewFrame, m_preview);
    // Its menu opens on a right-click, and on the Menu key once Tab has
    // brought the focus there.
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QWidget::customContextMenuRequested, this, &MainWindow::showPreviewMenu);

    // The contrast warning sign at the right end of the frame's title row,
    // over the frame's line as the title is; hidden until a line reads badly.
    // A button, so that Tab reaches it and Space or a click shows its words.
    const int signSize = std::max(12, m_previewFrame->fontMetrics().height());
    m_contrastWarning = named(new QToolButton(m_previewFrame), QStringLiteral("contrastWarning"));
    m_contrastWarning->setGeometry(m_previewFrame->width() - signSize - px(120), 0, signSize, signSize);
    m_contrastWarning->setAutoRaise(true);
    m_contrastWarning->setFocusPolicy(Qt::TabFocus);
    m_contrastWarning->setIconSize(m_contrastWarning->size());
    m_contrastWarning->setAutoFillBackground(true);
    m_contrastWarning->setAccessibleName(QStringLiteral("Caption warning"));
    connect(m_contrastWarning, &QToolButton::clicked, this, &MainWindow::showCaptionWarning);
    m_contrastWarning->hide();

    // The preview takes the focus by Tab only, after the page's own controls,
    // so that a screen reader can read the button. "Start" holds the focus at
    // start, so Enter begins the walk.
    m_preview->setFocusPolicy(Qt::TabFocus);
    describe(m_preview, QStringLiteral("Preview"));
    m_startPage->nextButton()->setFocus();

    // Ctrl+Tab and Ctrl+Shift+Tab change page like a header click.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, m_pages, &platform::PageControl::showNextPage);
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousPage, &QShortcut::activated, m_pages, &platform::PageControl::showPreviousPage);
    auto* previousPageAlt = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previousPageAlt, &QShortcut::activated, m_pages, &platform::PageControl::showPreviousPage);
}

void MainWindow::pageBuilt(WizardPage& page)
{
    connect(page.previousButton(), &QPushButton::clicked, this, &MainWindow::previousPage);
    if (QPushButton* next = page.nextButton()) {
        connect(next, &QPushButton::clicked, this, &MainWindow::nextPage);
    }
    if (m_preview == nullptr) {
        return;
    }
    // Made after the preview, the page's controls came after it and its sign
    // in the focus chain: Tab goes from the page's controls to the preview,
    // then to the sign, as on the first page.
    QWidget* last = nullptr;
    for (QWidget* widget = previousInFocusChain(); widget != this && last == nullptr;
         widget = widget->previousInFocusChain()) {
        if (page.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->focusProxy() == nullptr) {
            last = widget;
        }
    }
    if (last != nullptr) {
        QWidget::setTabOrder(last, m_preview);
        QWidget::setTabOrder(m_preview, m_contrastWarning);
    }
}

void MainWindow::start()
{
    m_startPage->showVersion();
    // The first style's pictures are read while the window is put on screen;
    // it paints once this returns, with the style.
    DesignSession::PendingStyle firstStyle = m_stylePage->startListingSets();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The client area centered: move() would place the frame's corner.
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
    show();
    m_session.takeStyle(std::move(firstStyle));
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Once the window is on screen, what the first picture would wait for:
    // the metafile helper and the image plugins.
    if (!m_warmedUp) {
        m_warmedUp = true;
        m_session.pictures().post([](picture::PictureLoader& loader) { loader.warmUp(); });
    }
}

void MainWindow::redraw()
{
    // A screen at ratio 1 needs no 2x drawing of the style, and a keystroke
    // under "grow" then draws the style once, not twice over.
    m_drawn = m_session.drawnDesign(m_preview->devicePixelRatioF() == 1.0 ? render::DoubleSize::Left
                                                                          : render::DoubleSize::Drawn);
    const render::ButtonDesign& design = m_drawn;
    const QSize size = design.background.size();
    const render::Placement placement =
        render::previewPlacement(render::twipsFromPixels(static_cast<float>(size.width())),
                                 render::twipsFromPixels(static_cast<float>(size.height())));
    // Where the whole button would stand in the frame, and the part of it the
    // frame shows: all of any button that fits. Of a larger picture (one about
    // to be refused) only that part is drawn, so that opening it costs no
    // copies of the whole; Save and Copy then render the whole themselves.
    const QPoint corner(static_cast<int>(std::lround(render::pixelsFromTwips(placement.left))),
                        static_cast<int>(std::lround(render::pixelsFromTwips(placement.top))));
    const QRect shown = QRect(-corner, m_previewFrame->size()) & QRect(QPoint(0, 0), size);
    // Nothing may hold the last button while the next is drawn: the renderer
    // then redraws a keystroke's rows on it in place.
    m_button = QImage();
    m_preview->releaseImage();
    if (shown.size() == size || shown.isEmpty()) {
        m_button = m_renderer.render(design);
        m_preview->showDesign(design, m_button);
    } else {
        m_preview->showDesign(design, m_renderer.render(design, 1.0, shown), shown);
    }
    showContrast();
    describePreview();
    m_preview->setLeftTwips(placement.left + render::twipsFromPixels(static_cast<float>(shown.left())));
    m_preview->setTopTwips(placement.top + render::twipsFromPixels(static_cast<float>(shown.top())));
}

QImage MainWindow::finishedButton()
{
    return m_button.isNull() ? m_renderer.render(m_drawn) : m_button;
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

void MainWindow::chooseSet()
{
    m_stylePage->chooseSet();
}

void MainWindow::openPicture()
{
    m_stylePage->openPicture();
}

void MainWindow::changeFont()
{
    m_fontPage->changeFont();
}

void MainWindow::tell(const output::ExportReport& report)
{
    using Outcome = output::ExportReport::Outcome;
    using platform::MessageStyle;
    switch (report.outcome) {
    case Outcome::Canceled:
        return;
    case Outcome::Saved:
        platform::showMessage(this, report.message, MessageStyle::Plain, QStringLiteral("Saved"));
        return;
    case Outcome::Declined:
        platform::showMessage(this, report.message, MessageStyle::Plain, QStringLiteral("Not Saved"));
        return;
    case Outcome::Failed:
        platform::showMessage(this, report.message, MessageStyle::Warning, QStringLiteral("Not Saved"));
        return;
    }
}

void MainWindow::saveButton()
{
    tell(m_exports.save(finishedButton(), exportedDesign()));
}

void MainWindow::copyButton()
{
    output::ExportManager::copy(finishedButton());
}

void MainWindow::copyDoubleSize()
{
    output::ExportManager::copyDoubleSize(exportedDesign());
}

void MainWindow::saveDoubleSize()
{
    tell(m_exports.saveDoubleSize(exportedDesign()));
}

void MainWindow::saveAllStates()
{
    tell(m_exports.saveAllStates(exportedDesign()));
}

void MainWindow::saveForWeb()
{
    tell(m_exports.saveForWeb(exportedDesign()));
}

void MainWindow::saveForWebAsSvg()
{
    tell(m_exports.saveForWeb(exportedDesign(), web::SetPictures::Svg));
}
