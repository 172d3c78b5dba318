// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preview's own controls: its menu (the button at double size and in
// every state, the set for a web page, the backdrop it is shown on), the
// warning sign for a caption that is hard to read, and what a screen reader
// says of it.

#include "art/Artwork.h"
#include "library/TemplateLibrary.h"
#include "platform/MessageBox.h"
#include "render/CaptionContrast.h"
#include "render/CaptionFit.h"
#include "shell/ButtonPreview.h"
#include "shell/MainWindow.h"
#include "shell/PreviewBackdrop.h"

#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QStringList>
#include <QStyle>
#include <QToolButton>

namespace {

struct BackdropEntry
{
    render::Backdrop backdrop;
    const char* text;
};

constexpr BackdropEntry backdropEntries[] = {
    {render::Backdrop::WindowColor, "&Window Color"},
    {render::Backdrop::Checkerboard, "&Checkerboard"},
    {render::Backdrop::White, "W&hite"},
    {render::Backdrop::Black, "&Black"},
};

} // namespace

void MainWindow::createPreviewMenu()
{
    m_previewMenu = new QMenu(this);
    m_previewMenu->setObjectName(QStringLiteral("previewMenu"));
    m_previewMenu->addAction(QStringLiteral("&Copy at double size"), this, &MainWindow::copyDoubleSize)
        ->setObjectName(QStringLiteral("copyDoubleSize"));
    m_previewMenu->addAction(QStringLiteral("&Save at double size..."), this, &MainWindow::saveDoubleSize)
        ->setObjectName(QStringLiteral("saveDoubleSize"));
    m_previewMenu->addAction(QStringLiteral("Save &all states..."), this, &MainWindow::saveAllStates)
        ->setObjectName(QStringLiteral("saveAllStates"));
    m_previewMenu->addAction(QStringLiteral("Save for the &web..."), this, &MainWindow::saveForWeb)
        ->setObjectName(QStringLiteral("saveForWeb"));
    m_previewMenu
        ->addAction(QStringLiteral("Save for the web as S&VG..."), this, &MainWindow::saveForWebAsSvg)
        ->setObjectName(QStringLiteral("saveForWebAsSvg"));

    QMenu* backdrops = m_previewMenu->addMenu(QStringLiteral("&Backdrop"));
    backdrops->setObjectName(QStringLiteral("backdropMenu"));
    auto* group = new QActionGroup(backdrops);
    for (const BackdropEntry& entry : backdropEntries) {
        QAction* action = backdrops->addAction(QString::fromLatin1(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.backdrop == m_previewBackdrop->backdrop());
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, backdrop = entry.backdrop] { setBackdrop(backdrop); });
    }
}

void MainWindow::showPreviewMenu(const QPoint& at)
{
    m_previewMenu->popup(m_preview->mapToGlobal(at));
}

void MainWindow::setBackdrop(render::Backdrop backdrop)
{
    m_previewBackdrop->setBackdrop(backdrop);
}

void MainWindow::showContrast()
{
    // Judged on the lines the redraw has just shaped and placed.
    const render::ButtonDesign& design = m_drawn;
    QStringList warnings;
    if (const std::optional<double> worst =
            render::hardestToRead(m_contrast.captionContrast(design, m_renderer.captionLayout()))) {
        warnings.append(render::hardToReadWarning(*worst, library::isPictureSource(design.backgroundSource)
                                                              ? render::CaptionBackground::Picture
                                                              : render::CaptionBackground::Style));
    }
    warnings += render::captionFitWarnings(design, m_renderer.captionLayout());
    if (warnings.isEmpty()) {
        m_contrastWarning->hide();
        m_contrastWarning->setToolTip(QString());
        m_contrastWarning->setAccessibleDescription(QString());
        return;
    }
    const QString warning = warnings.join(QLatin1Char('\n'));
    m_contrastWarning->setToolTip(warning);
    m_contrastWarning->setAccessibleDescription(warning);
    // Its picture made when it is first shown.
    if (m_contrastWarning->icon().isNull()) {
        m_contrastWarning->setIcon(QIcon(QPixmap::fromImage(art::warningSign())));
    }
    m_contrastWarning->show();
}

void MainWindow::showCaptionWarning()
{
    platform::showMessage(this, m_contrastWarning->toolTip(), platform::MessageStyle::Warning);
}

void MainWindow::describePreview()
{
    const render::ButtonDesign& design = m_drawn;
    QStringList lines;
    for (int line = 0; line < design.lineCount; ++line) {
        lines.append(design.lines.at(static_cast<std::size_t>(line)));
    }
    m_preview->setAccessibleDescription(
        QStringLiteral("The button as it will be saved, %1 by %2 pixels, with the caption: %3")
            .arg(design.background.width())
            .arg(design.background.height())
            .arg(lines.join(QStringLiteral(" / "))));
}
