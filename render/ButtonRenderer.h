// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "render/ButtonDesign.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace render {

// Renders the successive designs of one editing session (the window's). Gives
// exactly renderButton's image; it keeps work from one call to the next, so it
// belongs to one thread.
//
// Kept between calls: the background as it is drawn on (scaled and
// converted), the font's metrics, each line's shaped text, so that a
// keystroke reshapes only the line it changed, and the last button, so that
// a keystroke redraws only the rows its line's old and new text can touch.
class ButtonRenderer
{
public:
    // A region gives that part of the button alone (see renderButton); the
    // background is then not kept, as a part is cheap to make and the whole
    // of a large picture is not.
    QImage render(const ButtonDesign& design, qreal scale = 1.0, const QRect& region = {});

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
        // Placed from the line's top; the baseline stands this far below it.
        QList<QGlyphRun> glyphRuns;
        qreal baseline = 0;
        // Where glyph runs would not give drawText's pixels (decorations,
        // right-to-left text, control characters), the line is drawn with
        // drawText itself; only its width is kept.
        bool drawnAsText = false;
        // How far the glyphs reach above (negative) and below the baseline,
        // in pixels at scale 1, with a margin for antialiasing and hinting.
        qreal inkTop = 0;
        qreal inkBottom = 0;
    };

    // Image rows [top, bottom) in device pixels.
    struct Rows
    {
        int top = 0;
        int bottom = 0;
        bool meets(const Rows& other) const;
        bool within(const Rows& other) const;
    };

    // The last button and what it was drawn from, while every line of it
    // was drawn from glyph runs.
    struct LastButton
    {
        QImage image;
        qint64 backgroundKey = 0;
        qint64 background2xKey = 0;
        qreal scale = 0;
        QFont font;
        QColor color;
        Alignment alignment = Alignment::Center;
        int lineCount = 0;
        std::array<QString, ButtonDesign::maxLines> lines;
        std::array<Rows, ButtonDesign::maxLines> inkRows;
    };

    // A line ready to draw: its shape and where it starts.
    struct PlacedLine
    {
        const ShapedLine* shaped = nullptr;
        QPointF origin;
        Rows inkRows;
    };
    using PlacedLines = std::array<PlacedLine, ButtonDesign::maxLines>;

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
        qreal ascent = 0;
        qreal lineHeight = 0;
    };

    const QImage& scaledBackground(const ButtonDesign& design, qreal scale);
    const CaptionFont& captionFont(const QFont& font);
    const ShapedLine& shapedLine(int line, const QString& text, const CaptionFont& font);
    QImage renderPart(const ButtonDesign& design, qreal scale, const QRect& part);
    PlacedLines placedLines(const ButtonDesign& design, qreal scale, const CaptionFont& font);
    bool canRedrawRowsOf(const ButtonDesign& design, qreal scale, const PlacedLines& placed) const;
    QImage redrawnRows(const ButtonDesign& design, const PlacedLines& placed, const QImage& background);
    void remember(const QImage& button, const ButtonDesign& design, qreal scale, const PlacedLines& placed);
    static bool allFromGlyphRuns(const PlacedLines& placed, int lineCount);
    static void drawLines(QPainter& painter, const ButtonDesign& design, const PlacedLines& placed,
                          std::optional<Rows> only);

    Background m_background;
    std::optional<CaptionFont> m_font;
    std::array<std::optional<ShapedLine>, ButtonDesign::maxLines> m_lines;
    std::optional<LastButton> m_last;
    int m_linesShaped = 0;
};

} // namespace render
