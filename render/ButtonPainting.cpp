// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/ButtonPainting.h"

#include "platform/TextDevice.h"
#include "platform/Twips.h"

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
    platform::setTextDeviceDpi(canvas);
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

QPointF captionBaseline(const ButtonDesign& design, const QFontMetricsF& metrics, int line, qreal textWidth)
{
    return captionBaseline(design, metrics.ascent(), metrics.height(), line, textWidth);
}

QPointF captionBaseline(const ButtonDesign& design, qreal ascent, qreal lineHeight, int line, qreal textWidth)
{
    const float width = platform::twipsFromPixels(static_cast<float>(design.background.width()));
    const float height = platform::twipsFromPixels(static_cast<float>(design.background.height()));
    const float lineTwips = platform::twipsFromPixels(static_cast<float>(lineHeight));
    const std::array<float, 3> heights{lineTwips, lineTwips, lineTwips};
    const float x = lineX(design.alignment, width, platform::twipsFromPixels(static_cast<float>(textWidth)));
    const float y = lineY(drawnLineCount(design), line, height, heights);
    return {platform::pixelsFromTwips(x), platform::pixelsFromTwips(y) + ascent};
}

} // namespace render
