// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/ButtonRenderer.h"

#include "render/ButtonPainting.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace render {

QImage ButtonRenderer::render(const ButtonDesign& design, qreal scale, const QRect& region)
{
    const QRect part = buttonPart(design, region);
    if (part != design.background.rect()) {
        return renderPart(design, scale, part);
    }
    const QImage& background = scaledBackground(design, scale);
    if (background.isNull()) {
        m_last.reset();
        return {};
    }
    const PlacedLines placed = m_layout.place(design, scale);
    if (canRedrawRowsOf(design, scale, placed)) {
        QImage button = redrawnRows(design, placed, background);
        remember(button, design, scale, placed);
        return button;
    }
    // A copy that shares the kept background: preparing or painting it makes
    // the one copy of the pixels that every redraw needs.
    QImage button = background;
    prepareCanvas(button, scale);
    QPainter painter(&button);
    setUpCaptionPainter(painter, design);
    drawLines(painter, design, placed, std::nullopt);
    m_layout.drawIcon(painter, design, scale);
    painter.end();
    remember(button, design, scale, placed);
    return button;
}

QImage ButtonRenderer::renderPart(const ButtonDesign& design, qreal scale, const QRect& part)
{
    // Made afresh each time: neither the whole background nor the whole
    // button is kept, which for a large picture is the point of a part.
    m_background = {};
    m_last.reset();
    return paintButton(design, scale, part, m_layout);
}

void ButtonRenderer::drawLines(QPainter& painter, const ButtonDesign& design, const PlacedLines& placed,
                               std::optional<Rows> only)
{
    for (int line = 0; line < drawnLineCount(design); ++line) {
        const PlacedLine& place = placed.at(line);
        if (only && !place.inkRows.meets(*only)) {
            continue;
        }
        CaptionLayout::drawLine(painter, place);
    }
}

bool ButtonRenderer::canRedrawRowsOf(const ButtonDesign& design, qreal scale, const PlacedLines& placed) const
{
    // Only at whole scales do the rows to redraw fall on whole device rows,
    // so that the clip cuts no pixel in part.
    if (!m_last || design.icon || scale != std::floor(scale)) {
        return false;
    }
    const LastButton& last = *m_last;
    if (last.backgroundKey != design.background.cacheKey() ||
        last.background2xKey != design.background2x.cacheKey() || last.scale != scale ||
        last.font != design.font || last.color != design.color || last.alignment != design.alignment ||
        last.lineCount != drawnLineCount(design)) {
        return false;
    }
    return allFromGlyphRuns(placed, last.lineCount);
}

bool ButtonRenderer::allFromGlyphRuns(const PlacedLines& placed, int lineCount)
{
    return std::none_of(placed.begin(), placed.begin() + lineCount,
                        [](const PlacedLine& place) { return place.shaped->drawnAsText; });
}

QImage ButtonRenderer::redrawnRows(const ButtonDesign& design, const PlacedLines& placed,
                                   const QImage& background)
{
    // Pixels outside the rows where a changed line's old or new glyphs reach
    // are what they were: the same lines were drawn there in the same order.
    const LastButton& last = *m_last;
    std::optional<Rows> dirty;
    for (int line = 0; line < last.lineCount; ++line) {
        if (design.lines.at(line) == last.lines.at(line)) {
            continue;
        }
        for (const Rows& rows : {last.inkRows.at(line), placed.at(line).inkRows}) {
            if (rows.bottom > rows.top) {
                dirty =
                    dirty ? Rows{std::min(dirty->top, rows.top), std::max(dirty->bottom, rows.bottom)} : rows;
            }
        }
    }
    if (dirty) {
        dirty = Rows{std::max(dirty->top, 0), std::min(dirty->bottom, background.height())};
    }
    if (!dirty || dirty->bottom <= dirty->top) {
        return last.image;
    }

    // Within them: the background again, and every line that reaches into
    // them drawn again, in order. Taken from the last
    // button, not copied: writing to it makes a copy only while the caller
    // still holds that button, so a caller that let it go saves the copy.
    QImage button = std::exchange(m_last->image, QImage());
    // Rows of one image follow each other in memory: one copy for them all.
    const qsizetype rowBytes = button.bytesPerLine();
    std::copy_n(background.constScanLine(dirty->top), rowBytes * (dirty->bottom - dirty->top),
                button.scanLine(dirty->top));
    const qreal scale = last.scale;
    QPainter painter(&button);
    // Glyph runs carry their font; the painter needs only the colour.
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(design.color);
    // A line that reaches past the rows (a neighbour of the changed one) is
    // cut to them; when none does, there is nothing to cut.
    const bool reachesPast =
        std::any_of(placed.begin(), placed.begin() + last.lineCount, [&](const PlacedLine& place) {
            return place.inkRows.meets(*dirty) && !place.inkRows.within(*dirty);
        });
    if (reachesPast) {
        painter.setClipRect(
            QRectF(0, dirty->top / scale, button.width() / scale, (dirty->bottom - dirty->top) / scale));
    }
    drawLines(painter, design, placed, dirty);
    painter.end();
    return button;
}

void ButtonRenderer::remember(const QImage& button, const ButtonDesign& design, qreal scale,
                              const PlacedLines& placed)
{
    // Rows can be redrawn only where every line is drawn from glyph runs,
    // whose glyphs' reach is known.
    // An icon moves with the widest line: a keystroke redraws it all.
    const int lineCount = drawnLineCount(design);
    if (!allFromGlyphRuns(placed, lineCount) || design.icon) {
        m_last.reset();
        return;
    }
    LastButton last;
    last.image = button;
    last.backgroundKey = design.background.cacheKey();
    last.background2xKey = design.background2x.cacheKey();
    last.scale = scale;
    last.font = design.font;
    last.color = design.color;
    last.alignment = design.alignment;
    last.lineCount = lineCount;
    for (int line = 0; line < lineCount; ++line) {
        last.lines.at(line) = design.lines.at(line);
        last.inkRows.at(line) = placed.at(line).inkRows;
    }
    m_last = std::move(last);
}

const QImage& ButtonRenderer::scaledBackground(const ButtonDesign& design, qreal scale)
{
    // A picture's cache key changes with every change of its pixels.
    const qint64 key = design.background.cacheKey();
    const qint64 key2x = design.background2x.cacheKey();
    if (m_background.key != key || m_background.key2x != key2x || m_background.scale != scale) {
        m_background = {key, key2x, scale, render::scaledBackground(design, scale)};
    }
    return m_background.scaled;
}

} // namespace render
