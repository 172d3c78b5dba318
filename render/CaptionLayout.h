// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "render/ButtonDesign.h"
#include "render/IconGeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace render {

// Where each caption line of a button stands and what its glyphs are: the one
// layout that the renderer draws from and the contrast check measures, so the
// check judges exactly the pixels the button's glyphs cover.
//
// Keeps the font's metrics and each line's shaped text between calls, so that
// a keystroke reshapes only the line it changed; it belongs to one thread.
class CaptionLayout
{
public:
    // The font as the caption is measured and drawn: resolved on the text
    // device once, with its metrics.
    struct Font
    {
        QFont font;
        QFont onTextDevice;
        QFontMetricsF metrics;
        qreal ascent = 0;
        qreal lineHeight = 0;
    };

    // One line's text shaped in one font: its width and its glyphs.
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
        qreal inkMargin = 0; // of the two above: the outlines reach that much less
    };

    // Image rows [top, bottom) in device pixels.
    struct Rows
    {
        int top = 0;
        int bottom = 0;
        bool meets(const Rows& other) const;
        bool within(const Rows& other) const;
    };

    // A line ready to draw: its shape and where its baseline starts.
    struct PlacedLine
    {
        const ShapedLine* shaped = nullptr;
        QPointF origin;
        Rows inkRows;
    };
    // The design's drawn lines first; what they point to stays valid until
    // the next call of place().
    using PlacedLines = std::array<PlacedLine, ButtonDesign::maxLines>;

    // The design's lines placed on a canvas of the given scale.
    PlacedLines place(const ButtonDesign& design, qreal scale);

    // The design's font as the last place() resolved it.
    const Font& font() const { return *m_font; }

    // Where the last place() put the design's icon, in pixels at scale 1,
    // its corner on a whole device pixel at that scale; none without an icon.
    const std::optional<QRectF>& placedIcon() const { return m_icon; }

    // Draws the design's icon where the last place() put it.
    void drawIcon(QPainter& painter, const ButtonDesign& design, qreal scale) const;

    // Draws one placed line with the painter's pen (and, for a line drawn as
    // text, its font).
    static void drawLine(QPainter& painter, const PlacedLine& place);

    // How many times this layout has shaped a line's text.
    int linesShaped() const { return m_linesShaped; }

private:
    const Font& resolvedFont(const QFont& font);
    // Places the icon (see placedIcon) and gives how far the caption moves.
    QPointF placeIconOf(const ButtonDesign& design, const CaptionBlock& block, qreal scale);
    const ShapedLine& shapedLine(int line, const QString& text, const Font& font);

    std::optional<Font> m_font;
    std::optional<QRectF> m_icon;
    std::array<std::optional<ShapedLine>, ButtonDesign::maxLines> m_lines;
    int m_linesShaped = 0;
};

} // namespace render
