// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionLayout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <optional>

namespace render {

// Renders the successive designs of one editing session (the window's). Gives
// exactly renderButton's image; it keeps work from one call to the next, so it
// belongs to one thread.
//
// Kept between calls: the background as it is drawn on (scaled and
// converted), the caption's layout (the font's metrics, each line's shaped
// text), so that a keystroke reshapes only the line it changed, and the last
// button, so that a keystroke redraws only the rows its line's old and new
// text can touch.
class ButtonRenderer
{
public:
    // A region gives that part of the button alone (see renderButton); the
    // background is then not kept, as a part is cheap to make and the whole
    // of a large picture is not.
    QImage render(const ButtonDesign& design, qreal scale = 1.0, const QRect& region = {});

    // How many times this renderer has shaped a line's text: what the redraws
    // so far have cost, for tests and benchmarks.
    int linesShaped() const { return m_layout.linesShaped(); }

    // The caption as this renderer places and draws it, for judging the
    // pixels its glyphs cover (see ContrastChecker) without shaping it again.
    CaptionLayout& captionLayout() { return m_layout; }

private:
    using Rows = CaptionLayout::Rows;
    using PlacedLine = CaptionLayout::PlacedLine;
    using PlacedLines = CaptionLayout::PlacedLines;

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

    struct Background
    {
        qint64 key = 0;
        qint64 key2x = 0;
        qreal scale = 0;
        QImage scaled;
    };

    const QImage& scaledBackground(const ButtonDesign& design, qreal scale);
    QImage renderPart(const ButtonDesign& design, qreal scale, const QRect& part);
    bool canRedrawRowsOf(const ButtonDesign& design, qreal scale, const PlacedLines& placed) const;
    QImage redrawnRows(const ButtonDesign& design, const PlacedLines& placed, const QImage& background);
    void remember(const QImage& button, const ButtonDesign& design, qreal scale, const PlacedLines& placed);
    static bool allFromGlyphRuns(const PlacedLines& placed, int lineCount);
    static void drawLines(QPainter& painter, const ButtonDesign& design, const PlacedLines& placed,
                          std::optional<Rows> only);

    Background m_background;
    CaptionLayout m_layout;
    std::optional<LastButton> m_last;
};

} // namespace render
