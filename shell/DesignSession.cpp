// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/DesignSession.h"

#include "art/Artwork.h"
#include "library/DoubleSizeDrawing.h"
#include "library/TemplateLibrary.h"
#include "styles/StyleTable.h"

#include <QDir>
#include <algorithm>
#include <memory>
#include <utility>

DesignSession::DesignSession(const QString& applicationFolder, QObject* parent)
    : QObject(parent), m_applicationFolder(applicationFolder)
{
    m_design.background = art::defaultPreviewPicture();
}

DesignSession::~DesignSession() = default;

QString DesignSession::libraryRoot() const
{
    return library::libraryRoot(m_applicationFolder);
}

void DesignSession::change(const render::ButtonDesign& design)
{
    // Every edit is told, even one that leaves the design as it was: a
    // control used is answered by one redraw, never by none or two.
    m_design = design;
    emit changed();
}

void DesignSession::setDesign(const render::ButtonDesign& design)
{
    render::ButtonDesign kept = design;
    kept.lineCount = std::clamp(kept.lineCount, 1, render::ButtonDesign::maxLines);
    change(kept);
}

void DesignSession::setLineCount(int lineCount)
{
    render::ButtonDesign design = m_design;
    design.lineCount = lineCount;
    setDesign(design);
}

void DesignSession::setAlignment(render::Alignment alignment)
{
    render::ButtonDesign design = m_design;
    design.alignment = alignment;
    change(design);
}

void DesignSession::setCaptionLine(int line, const QString& text)
{
    render::ButtonDesign design = m_design;
    design.lines.at(static_cast<std::size_t>(line)) = text;
    change(design);
}

void DesignSession::setCaptionFont(const QFont& font, const QColor& color)
{
    render::ButtonDesign design = m_design;
    design.font = font;
    design.color = color;
    change(design);
}

void DesignSession::setIcon(const std::optional<render::CaptionIcon>& icon)
{
    render::ButtonDesign design = m_design;
    const render::IconPosition position = design.icon ? design.icon->position : render::IconPosition::Before;
    design.icon = icon;
    if (design.icon) {
        design.icon->position = position;
    }
    change(design);
}

void DesignSession::setIconPosition(render::IconPosition position)
{
    render::ButtonDesign design = m_design;
    if (design.icon) {
        design.icon->position = position;
    }
    change(design);
}

void DesignSession::setBackground(const QImage& picture, const QImage& doubleSize, const QString& source,
                                  const std::optional<render::LibraryStyle>& style,
                                  const std::optional<render::VectorDrawing>& drawing)
{
    render::ButtonDesign design = m_design;
    design.background = picture;
    design.background2x = doubleSize;
    design.backgroundDrawing = drawing;
    design.backgroundSource = source;
    design.style = style;
    change(design);
}

void DesignSession::setStyleLook(const QSize& size, const QColor& tint)
{
    if (!m_design.style) {
        return;
    }
    render::ButtonDesign design = m_design;
    design.style->size = QSize(std::clamp(size.width(), styles::smallestSide, styles::largestSide),
                               std::clamp(size.height(), styles::smallestSide, styles::largestSide));
    design.style->tint = tint.toRgb();
    change(design);
}

void DesignSession::resetStyleLook()
{
    if (m_design.style && m_design.style->entry) {
        const render::LibraryStyle own = render::LibraryStyle::own(*m_design.style->entry);
        setStyleLook(own.size, own.tint);
    }
}

void DesignSession::setFit(render::Fit fit)
{
    render::ButtonDesign design = m_design;
    design.fit = fit;
    change(design);
}

render::ButtonDesign DesignSession::drawnDesign(render::DoubleSize doubleSize)
{
    if (!m_design.style) {
        render::ButtonDesign shown = m_design;
        shown.fit = render::Fit::None;
        return shown;
    }
    if (m_design.fit == render::Fit::None && m_design.style->isOwnLook()) {
        return m_design;
    }
    return render::fittedDesign(m_design, doubleSize, &m_drawings);
}

void DesignSession::chooseSet(const QString& set)
{
    takeStyle(startChoosingSet(set));
}

DesignSession::PendingStyle DesignSession::startChoosingSet(const QString& set)
{
    listStyles(library::setFolder(m_applicationFolder, set));
    return m_styles.isEmpty() ? PendingStyle() : startChoosingStyle(0);
}

void DesignSession::listStyles(const QString& folder)
{
    m_styleFolder = folder;
    m_styles = library::styles(folder);
    m_chosenStyle = -1;
    emit choiceChanged();
}

void DesignSession::chooseStyle(int index)
{
    takeStyle(startChoosingStyle(index));
}

DesignSession::PendingStyle DesignSession::startChoosingStyle(int index)
{
    const int chosen = index >= 0 && index < m_styles.size() ? index : -1;
    if (chosen == m_chosenStyle) {
        return {};
    }
    m_chosenStyle = chosen;
    emit choiceChanged();
    if (chosen < 0) {
        return {};
    }
    PendingStyle pending;
    pending.set = QDir(m_styleFolder).dirName();
    pending.style = m_styles.at(chosen);
    const auto promise = std::make_shared<std::promise<PendingStyle::Pictures>>();
    pending.pictures = promise->get_future();
    m_pictures.post(
        [path = m_styleFolder + QLatin1Char('/') + pending.style, promise](picture::PictureLoader& loader) {
            picture::LoadedPicture style = loader.load(path);
            // Its drawing at twice the size, for HiDPI screens and the
            // double-size button; without one the renderer enlarges.
            QImage doubleSize =
                style.ok() ? library::loadDoubleSizeDrawing(path, style.image.size(), loader) : QImage();
            promise->set_value({std::move(style), std::move(doubleSize)});
        });
    return pending;
}

void DesignSession::takeStyle(PendingStyle pending)
{
    if (!pending.pictures.valid()) {
        return;
    }
    // Waited for without an event loop: a style is a small picture, and
    // nothing else may change the design in the middle of choosing it.
    auto [loaded, twice] = pending.pictures.get();
    if (loaded.ok()) {
        // A style of the library's table is also known by its painter; any
        // other picture of a set folder is a plain picture.
        const styles::StyleSpec* entry = styles::findStyle(pending.set, pending.style);
        setBackground(loaded.image, twice, library::styleSource(pending.set, pending.style),
                      entry ? std::optional(render::LibraryStyle::own(*entry)) : std::nullopt);
    }
}
