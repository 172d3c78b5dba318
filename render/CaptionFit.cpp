// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/CaptionFit.h"

#include "render/ButtonPainting.h"
#include "render/TextDevice.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>

namespace render {

namespace {

// Glyph 0 is a font's "missing glyph": what the shaper gives a character
// when no font of the fallback chain has it.
constexpr quint32 missingGlyph = 0;

bool hasMissingGlyph(const QList<QGlyphRun>& runs)
{
    return std::any_of(runs.cbegin(), runs.cend(), [](const QGlyphRun& run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return glyphs.contains(missingGlyph);
    });
}

bool shapesWithMissingGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return hasMissingGlyph(line.glyphRuns());
}

// Controls, format characters and separators have no ink: a font need not
// draw them.
bool hasInk(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

// The layout, where given, has shaped each line in the same font already
// (a line drawn as text has no glyphs there).
bool undrawableIn(const ButtonDesign& design, CaptionLayout* layout)
{
    const QFont font(design.font, textDevice());
    std::optional<CaptionLayout::PlacedLines> placed;
    if (layout) {
        placed = layout->place(design, 1.0);
    }
    for (int line = 0; line < drawnLineCount(design); ++line) {
        const QString& text = design.lines.at(line);
        if (text.isEmpty()) {
            continue;
        }
        // The whole line first, once: most lines have every glyph.
        const CaptionLayout::ShapedLine* shaped = placed ? placed->at(line).shaped : nullptr;
        const bool whole = shaped && !shaped->drawnAsText ? !hasMissingGlyph(shaped->glyphRuns)
                                                          : !shapesWithMissingGlyph(text, font);
        if (whole) {
            continue;
        }
        for (const char32_t codePoint : text.toUcs4()) {
            if (hasInk(codePoint) && shapesWithMissingGlyph(QString::fromUcs4(&codePoint, 1), font)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool hasUndrawableCharacters(const ButtonDesign& design)
{
    return undrawableIn(design, nullptr);
}

bool hasUndrawableCharacters(const ButtonDesign& design, CaptionLayout& layout)
{
    return undrawableIn(design, &layout);
}

bool captionClipped(const ButtonDesign& design, CaptionLayout& layout)
{
    // A glyph's outline past the edge by less than this shows no more than
    // its antialiased fringe cut.
    constexpr qreal tolerance = 0.5;
    const QSizeF size = design.background.size();
    const CaptionLayout::PlacedLines placed = layout.place(design, 1.0);
    return std::any_of(placed.cbegin(), placed.cend(), [&](const CaptionLayout::PlacedLine& line) {
        const CaptionLayout::ShapedLine* shaped = line.shaped;
        if (shaped == nullptr || shaped->width <= 0) {
            return false;
        }
        const qreal left = line.origin.x();
        if (left < -tolerance || left + shaped->width > size.width() + tolerance) {
            return true;
        }
        if (shaped->inkBottom <= shaped->inkTop) {
            return false; // no outline measured (a line drawn as text): only its width is known
        }
        const qreal top = line.origin.y() + shaped->inkTop + shaped->inkMargin;
        const qreal bottom = line.origin.y() + shaped->inkBottom - shaped->inkMargin;
        return top < -tolerance || bottom > size.height() + tolerance;
    });
}

QString undrawableCharactersWarning()
{
    return QStringLiteral("Caption has characters no installed font can draw");
}

QString captionClippedWarning()
{
    return QStringLiteral("Caption cut off by the button's edge");
}

QStringList captionFitWarnings(const ButtonDesign& design, CaptionLayout& layout)
{
    QStringList warnings;
    if (hasUndrawableCharacters(design, layout)) {
        warnings.append(undrawableCharactersWarning());
    }
    if (captionClipped(design, layout)) {
        warnings.append(captionClippedWarning());
    }
    return warnings;
}

} // namespace render
