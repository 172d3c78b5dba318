// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/CaptionLayout.h"

#include "render/ButtonPainting.h"
#include "render/TextDevice.h"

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

bool CaptionLayout::Rows::meets(const Rows& other) const
{
    return top < other.bottom && other.top < bottom;
}

bool CaptionLayout::Rows::within(const Rows& other) const
{
    return other.top <= top && bottom <= other.bottom;
}

CaptionLayout::PlacedLines CaptionLayout::place(const ButtonDesign& design, qreal scale)
{
    const Font& font = resolvedFont(design.font);
    PlacedLines placed;
    const int lines = drawnLineCount(design);
    CaptionBlock block{0, font.lineHeight * lines};
    for (int line = 0; line < lines; ++line) {
        block.widestLine = std::max(block.widestLine, shapedLine(line, design.lines.at(line), font).width);
    }
    const QPointF shift = placeIconOf(design, block, scale);
    for (int line = 0; line < lines; ++line) {
        const ShapedLine& shaped = shapedLine(line, design.lines.at(line), font);
        const QPointF start =
            captionBaseline(design, font.ascent, font.lineHeight, line, shaped.width) + shift;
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

QPointF CaptionLayout::placeIconOf(const ButtonDesign& design, const CaptionBlock& block, qreal scale)
{
    m_icon.reset();
    if (!design.icon || design.icon->isNull()) {
        return {};
    }
    const QSizeF box = iconBox(*design.icon, iconHeight(*design.icon, m_font->lineHeight));
    const IconPlacement placed =
        placeIcon(design.alignment, design.icon->position, QSizeF(design.background.size()), box, block);
    // On whole device pixels, so that the drawing's own pixel grid is kept.
    const QPointF corner(std::round(placed.icon.left() * scale) / scale,
                         std::round(placed.icon.top() * scale) / scale);
    m_icon = QRectF(corner, placed.icon.size());
    return placed.captionShift;
}

void CaptionLayout::drawIcon(QPainter& painter, const ButtonDesign& design, qreal scale) const
{
    if (!m_icon || !design.icon) {
        return;
    }
    const QSize pixels(qRound(m_icon->width() * scale), qRound(m_icon->height() * scale));
    const QImage drawn = drawnIcon(*design.icon, pixels, design.color);
    painter.drawImage(QRectF(m_icon->topLeft(), QSizeF(pixels) / scale), drawn);
}

void CaptionLayout::drawLine(QPainter& painter, const PlacedLine& place)
{
    if (place.shaped->drawnAsText) {
        painter.drawText(place.origin, place.shaped->text);
        return;
    }
    // Both are whole 1/64 pixels: the difference is exact.
    const QPointF lineTop = place.origin - QPointF(0, place.shaped->baseline);
    for (const QGlyphRun& run : place.shaped->glyphRuns) {
        painter.drawGlyphRun(lineTop, run);
    }
}

const CaptionLayout::Font& CaptionLayout::resolvedFont(const QFont& font)
{
    if (!m_font || m_font->font != font) {
        const QFont onTextDevice(font, textDevice());
        const QFontMetricsF metrics(onTextDevice);
        m_font.emplace(Font{font, onTextDevice, metrics, metrics.ascent(), metrics.height()});
    }
    return *m_font;
}

const CaptionLayout::ShapedLine& CaptionLayout::shapedLine(int line, const QString& text, const Font& font)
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
        shaped.inkMargin = margin;
    }
    kept = std::move(shaped);
    return *kept;
}

} // namespace render
