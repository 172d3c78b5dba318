#include "render/ButtonRenderer.h"

#include "platform/TextDevice.h"
#include "render/ButtonPainting.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>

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

QImage ButtonRenderer::render(const ButtonDesign& design, qreal scale)
{
    // A copy that shares the kept background: preparing or painting it makes
    // the one copy of the pixels that every redraw needs.
    QImage button = scaledBackground(design, scale);
    if (button.isNull()) {
        return button;
    }
    prepareCanvas(button, scale);
    const CaptionFont& font = captionFont(design.font);
    QPainter painter(&button);
    setUpCaptionPainter(painter, design);
    for (int line = 0; line < drawnLineCount(design); ++line) {
        const QString& text = design.lines.at(line);
        const ShapedLine& shaped = shapedLine(line, text, font);
        const QPointF start = captionBaseline(design, font.metrics, line, shaped.width);
        if (shaped.drawnAsText) {
            painter.drawText(start, text);
            continue;
        }
        // drawText cuts the baseline to 1/64 pixel only where the painter
        // does no more than move (scale 1); under a scale it maps the exact
        // point.
        const QPointF origin(inFixedPoint(start.x()), scale == 1.0 ? inFixedPoint(start.y()) : start.y());
        for (const QGlyphRun& run : shaped.glyphRuns) {
            painter.drawGlyphRun(origin, run);
        }
    }
    painter.end();
    return button;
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
        m_font.emplace(CaptionFont{font, onTextDevice, QFontMetricsF(onTextDevice)});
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

    // The runs come placed on the line's baseline; drawn from a baseline of
    // their own they need it taken off.
    const qreal baseline = textLine.y() + textLine.ascent();
    shaped.glyphRuns = textLine.glyphRuns();
    for (QGlyphRun& run : shaped.glyphRuns) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            position.ry() -= baseline;
        }
        run.setPositions(positions);
    }
    kept = std::move(shaped);
    return *kept;
}

} // namespace render
