// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/ButtonPainting.h"

#include "render/TextDevice.h"
#include "render/Twips.h"

#include <algorithm>

namespace render {

namespace {

// One format for every button: premultiplied alpha where the background has
// transparency, plain RGB otherwise.
QImage::Format buttonFormat(const QImage& background)
{
    return background.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

QRect buttonPart(const ButtonDesign& design, const QRect& region)
{
    return region.isNull() ? design.background.rect() : region & design.background.rect();
}

QImage scaledBackground(const ButtonDesign& design, qreal scale, const QRect& part)
{
    const QImage& background = design.background;
    const bool whole = part.isNull() || part == background.rect();
    if (background.isNull() || scale <= 0 || (!whole && part.isEmpty())) {
        return {};
    }
    if (scale == 1.0) {
        return (whole ? background : background.copy(part)).convertToFormat(buttonFormat(background));
    }
    const QSize size(qRound(background.width() * scale), qRound(background.height() * scale));
    const QImage& source = (!design.background2x.isNull() && design.background2x.size() == size)
                               ? design.background2x
                               : background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect scaled(qRound(part.x() * scale), qRound(part.y() * scale), qRound(part.width() * scale),
                       qRound(part.height() * scale));
    return (whole ? source : source.copy(scaled)).convertToFormat(buttonFormat(source));
}

void prepareCanvas(QImage& canvas, qreal scale)
{
    setTextDeviceDpi(canvas);
    canvas.setDevicePixelRatio(scale);
}

int drawnLineCount(const ButtonDesign& design)
{
    return std::clamp(design.lineCount, 1, ButtonDesign::maxLines);
}

void setUpCaptionPainter(QPainter& painter, const ButtonDesign& design, const QRect& part)
{
    if (!part.isNull() && part.topLeft() != QPoint(0, 0)) {
        painter.translate(-part.topLeft()); // whole pixels: the glyphs land as on the whole
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(design.color);
    painter.setFont(design.font);
}

QPointF captionBaseline(const ButtonDesign& design, qreal ascent, qreal lineHeight, int line, qreal textWidth)
{
    const float width = twipsFromPixels(static_cast<float>(design.background.width()));
    const float height = twipsFromPixels(static_cast<float>(design.background.height()));
    const float lineTwips = twipsFromPixels(static_cast<float>(lineHeight));
    const std::array<float, 3> heights{lineTwips, lineTwips, lineTwips};
    const float x = lineX(design.alignment, width, twipsFromPixels(static_cast<float>(textWidth)));
    const float y = lineY(drawnLineCount(design), line, height, heights);
    return {pixelsFromTwips(x), pixelsFromTwips(y) + ascent};
}

QImage paintButton(const ButtonDesign& design, qreal scale, const QRect& part, CaptionLayout& layout)
{
    QImage button = scaledBackground(design, scale, part);
    if (button.isNull()) {
        return button;
    }
    prepareCanvas(button, scale);
    const CaptionLayout::PlacedLines placed = layout.place(design, scale);
    QPainter painter(&button);
    setUpCaptionPainter(painter, design, part);
    for (int line = 0; line < drawnLineCount(design); ++line) {
        CaptionLayout::drawLine(painter, placed.at(line));
    }
    layout.drawIcon(painter, design, scale);
    painter.end();
    return button;
}

} // namespace render
