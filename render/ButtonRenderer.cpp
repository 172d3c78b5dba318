// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/ButtonRenderer.h"

#include "platform/TextDevice.h"
#include "render/ButtonPainting.h"

#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace render {

namespace {

// QPainter holds text positions in 1/64 pixel, cut towards zero. Starting a
// glyph run from the point drawText would have used makes every glyph land
// on drawText's position.
qreal inFixedPoint(qreal coordinate)
{
    return static_cast<int>(coordinate * 64.0) / 64.0;
}

// Text that a QTextLayout does not lay out and place as drawText does:
// right-to-left and explicitly directed text, tabs and other controls, line
// and paragraph separators, and the separator of Qt's multi-length strings.
bool needsDrawText(const QString& text)
{
    // Printable ASCII, what most captions are, is all left-to-right or neutral.
    if (std::all_of(text.cbegin(), text.cend(),
                    [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; })) {
        return false;
    }
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint c) {
        switch (QChar::direction(c)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return true;
        }
        const QChar::Category category = QChar::category(c);
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

bool isDecorated(const QFont& font)
{
    return font.underline() || font.strikeOut() || font.overline();
}

} // namespace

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
    const CaptionFont& font = captionFont(design.font);
    const PlacedLines placed = placedLines(design, scale, font);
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
    QImage button = render::scaledBackground(design, scale, part);
    if (button.isNull()) {
        return button;
    }
    prepareCanvas(button, scale);
    const PlacedLines placed = placedLines(design, scale, captionFont(design.font));
    QPainter painter(&button);
    setUpCaptionPainter(painter, design, part);
    drawLines(painter, design, placed, std::nullopt);
    painter.end();
    return button;
}

bool ButtonRenderer::Rows::meets(const Rows& other) const
{
    return top < other.bottom && other.top < bottom;
}

bool ButtonRenderer::Rows::within(const Rows& other) const
{
    return other.top <= top && bottom <= other.bottom;
}

ButtonRenderer::PlacedLines ButtonRenderer::placedLines(const ButtonDesign& design, qreal scale,
                                                        const CaptionFont& font)
{
    PlacedLines placed;
    for (int line = 0; line < drawnLineCount(design); ++line) {
        const ShapedLine& shaped = shapedLine(line, design.lines.at(line), font);
        const QPointF start = captionBaseline(design, font.ascent, font.lineHeight, line, shaped.width);
        PlacedLine& place = placed.at(line);
        place.shaped = &shaped;
        // drawText cuts the start to 1/64 pixel: x always, y only where the
        // painter does no more than move (scale 1); under a scale it maps the
        // exact point.
        place.origin = shaped.drawnAsText ? start
                                          : QPointF(inFixedPoint(start.x()),
                                                    scale == 1.0 ? inFixedPoint(start.y()) : start.y());
        if (shaped.inkBottom > shaped.inkTop) {
            place.inkRows = {static_cast<int>(std::floor((place.origin.y() + shaped.inkTop) * scale)),
                             static_cast<int>(std::ceil((place.origin.y() + shaped.inkBottom) * scale))};
        }
    }
    return placed;
}

void ButtonRenderer::drawLines(QPainter& painter, const ButtonDesign& design, const PlacedLines& placed,
                               std::optional<Rows> only)
{
    for (int line = 0; line < drawnLineCount(design); ++line) {
        const PlacedLine& place = placed.at(line);
        if (only && !place.inkRows.meets(*only)) {
            continue;
        }
        if (place.shaped->drawnAsText) {
            painter.drawText(place.origin, place.shaped->text);
            continue;
        }
        // Both are whole 1/64 pixels: the difference is exact.
        const QPointF lineTop = place.origin - QPointF(0, place.shaped->baseline);
        for (const QGlyphRun& run : place.shaped->glyphRuns) {
            painter.drawGlyphRun(lineTop, run);
        }
    }
}

bool ButtonRenderer::canRedrawRowsOf(const ButtonDesign& design, qreal scale, const PlacedLines& placed) const
{
    // Only at whole scales do the rows to redraw fall on whole device rows,
    // so that the clip cuts no pixel in part.
    if (!m_last || scale != std::floor(scale)) {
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
    const int lineCount = drawnLineCount(design);
    if (!allFromGlyphRuns(placed, lineCount)) {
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

const ButtonRenderer::CaptionFont& ButtonRenderer::captionFont(const QFont& font)
{
    if (!m_font || m_font->font != font) {
        const QFont onTextDevice(font, platform::textDevice());
        const QFontMetricsF metrics(onTextDevice);
        m_font.emplace(CaptionFont{font, onTextDevice, metrics, metrics.ascent(), metrics.height()});
    }
    return *m_font;
}

const ButtonRenderer::ShapedLine& ButtonRenderer::shapedLine(int line, const QString& text,
                                                             const CaptionFont& font)
{
    // drawText lays text out in the painter's direction, which a new painter
    // takes from the application.
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    std::optional<ShapedLine>& kept = m_lines.at(line);
    if (kept && kept->text == text && kept->font == font.font && kept->direction == direction) {
        return *kept;
    }
    ++m_linesShaped;
    ShapedLine shaped;
    shaped.text = text;
    shaped.font = font.font;
    shaped.direction = direction;
    shaped.drawnAsText = direction != Qt::LeftToRight || isDecorated(font.font) || needsDrawText(text);
    if (shaped.drawnAsText) {
        // Measured as renderButton measures it.
        shaped.width = font.metrics.horizontalAdvance(text);
        kept = std::move(shaped);
        return *kept;
    }

    QTextLayout layout(text, font.onTextDevice);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    layout.endLayout();
    shaped.width = textLine.horizontalAdvance();

    // The runs come placed on the line's baseline, which stands below the
    // line's top; they are drawn from the start point that far up.
    const qreal baseline = textLine.y() + textLine.ascent();
    shaped.baseline = baseline;
    shaped.glyphRuns = textLine.glyphRuns();
    std::optional<std::pair<qreal, qreal>> ink;
    qreal pixelSize = 0;
    for (const QGlyphRun& run : std::as_const(shaped.glyphRuns)) {
        const QList<QPointF> positions = run.positions();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QRawFont rawFont = run.rawFont();
        pixelSize = std::max(pixelSize, rawFont.pixelSize());
        for (qsizetype glyph = 0; glyph < positions.size(); ++glyph) {
            const QRectF box =
                rawFont.boundingRect(glyphs.at(glyph)).translated(positions.at(glyph) - QPointF(0, baseline));
            if (box.height() > 0) {
                ink = ink ? std::pair{std::min(ink->first, box.top()), std::max(ink->second, box.bottom())}
                          : std::pair{box.top(), box.bottom()};
            }
        }
    }
    if (ink) {
        // Antialiasing and hinting at the drawn size reach up to a device
        // pixel past the outline's box (half a pixel at scale 2); emboldened
        // glyphs reach further as they grow. Kept small, so that a line's
        // rows do not take in its neighbours' glyphs.
        const qreal margin = std::max(1.0, pixelSize / 12);
        shaped.inkTop = ink->first - margin;
        shaped.inkBottom = ink->second + margin;
    }
    kept = std::move(shaped);
    return *kept;
}

} // namespace render
