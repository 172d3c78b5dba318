#pragma once

#include "render/ButtonDesign.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace render {

// Renders the successive designs of one editing session (the window's). Gives
// exactly renderButton's image; it keeps work from one call to the next, so it
// belongs to one thread.
//
// Kept between calls: the background as it is drawn on (scaled and
// converted), the font's metrics, and each line's shaped text, so that a
// keystroke reshapes only the line it changed.
class ButtonRenderer
{
public:
    QImage render(const ButtonDesign& design, qreal scale = 1.0);

    // How many times this renderer has shaped a line's text: what the redraws
    // so far have cost, for tests and benchmarks.
    int linesShaped() const { return m_linesShaped; }

private:
    // One line's text shaped in one font: its width and its glyphs, placed
    // from the start of its baseline.
    struct ShapedLine
    {
        QString text;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal width = 0;
        QList<QGlyphRun> glyphRuns;
        // Where glyph runs would not give drawText's pixels (decorations,
        // right-to-left text, control characters), the line is drawn with
        // drawText itself; only its width is kept.
        bool drawnAsText = false;
    };

    struct Background
    {
        qint64 key = 0;
        qint64 key2x = 0;
        qreal scale = 0;
        QImage scaled;
    };

    // The font as the caption is measured and drawn: resolved on the text
    // device once, with its metrics.
    struct CaptionFont
    {
        QFont font;
        QFont onTextDevice;
        QFontMetricsF metrics;
    };

    const QImage& scaledBackground(const ButtonDesign& design, qreal scale);
    const CaptionFont& captionFont(const QFont& font);
    const ShapedLine& shapedLine(int line, const QString& text, const CaptionFont& font);

    Background m_background;
    std::optional<CaptionFont> m_font;
    std::array<std::optional<ShapedLine>, ButtonDesign::maxLines> m_lines;
    int m_linesShaped = 0;
};

} // namespace render
