// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/CaptionSvg.h"

#include "render/ButtonPainting.h"
#include "render/CaptionLayout.h"
#include "render/TextDevice.h"
#include "vector/SvgDocument.h"
#include "vector/SvgPictureCache.h"

#include <QFontInfo>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace vector {

namespace {

using render::CaptionLayout;

qreal pixelSize(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() * render::textDeviceDpi / 72.0 : font.pixelSize();
}

QByteArray quotedFamily(const QString& family)
{
    return '\'' + svgEscaped(QString(family).remove(QLatin1Char('\''))) + '\'';
}

// The family asked for, the one this machine drew with where it differs,
// and the generic kind, so a viewer without either still comes close.
QByteArray fontFamilies(const CaptionLayout::Font& font)
{
    const QFontInfo resolved(font.onTextDevice);
    QByteArray families = quotedFamily(font.font.family());
    if (resolved.family() != font.font.family()) {
        families += ',' + quotedFamily(resolved.family());
    }
    const char* generic = resolved.fixedPitch()                       ? "monospace"
                          : font.font.styleHint() == QFont::Serif     ? "serif"
                          : font.font.styleHint() == QFont::Monospace ? "monospace"
                                                                      : "sans-serif";
    return families + ',' + generic;
}

QByteArray fontAttributes(const CaptionLayout::Font& font)
{
    const QFont& f = font.font;
    QByteArray attributes = " font-family=\"" + fontFamilies(font) + "\" font-size=\"" +
                            svgNumber(pixelSize(font.onTextDevice)) + '"';
    if (f.weight() != QFont::Normal) {
        attributes += " font-weight=\"" + QByteArray::number(f.weight()) + '"';
    }
    if (f.style() == QFont::StyleItalic) {
        attributes += " font-style=\"italic\"";
    } else if (f.style() == QFont::StyleOblique) {
        attributes += " font-style=\"oblique\"";
    }
    QByteArrayList decorations;
    if (f.underline()) {
        decorations.append("underline");
    }
    if (f.overline()) {
        decorations.append("overline");
    }
    if (f.strikeOut()) {
        decorations.append("line-through");
    }
    if (!decorations.isEmpty()) {
        attributes += " text-decoration=\"" + decorations.join(' ') + '"';
    }
    return attributes + " xml:space=\"preserve\"";
}

// Where each character starts, as the layout sets the line: a viewer then
// places every glyph as the picture has it, whatever its own kerning. Only
// where the layout gave one glyph a character, in order (no ligatures, marks
// or surrogate pairs), so that SVG's one position a character is the glyph's;
// other text gets its start alone.
QByteArray characterPositions(const CaptionLayout::PlacedLine& line)
{
    const CaptionLayout::ShapedLine& shaped = *line.shaped;
    qsizetype glyphs = 0;
    bool inOrder = true;
    qreal last = -std::numeric_limits<qreal>::infinity();
    for (const QGlyphRun& run : shaped.glyphRuns) {
        for (const QPointF& position : run.positions()) {
            inOrder = inOrder && position.x() >= last;
            last = position.x();
            ++glyphs;
        }
    }
    const bool oneGlyphEach = !shaped.drawnAsText && glyphs == shaped.text.size() && inOrder &&
                              std::none_of(shaped.text.cbegin(), shaped.text.cend(),
                                           [](QChar c) { return c.isSurrogate() || c.isMark(); });
    QByteArray text;
    if (!oneGlyphEach) {
        appendSvgNumber(text, line.origin.x());
        return text;
    }
    text.reserve(glyphs * 7);
    for (const QGlyphRun& run : shaped.glyphRuns) {
        for (const QPointF& position : run.positions()) {
            if (!text.isEmpty()) {
                text += ' ';
            }
            appendSvgNumber(text, line.origin.x() + position.x());
        }
    }
    return text;
}

// Qt's FreeType face for a font file serves every size of it on the thread
// and keeps the subpixel offset of the last glyph drawn from it, which the
// outlines it gives then carry: a fraction of a pixel that turns the rounding
// of some points, so a caption's outline would depend on what the thread drew
// before (another button, a preview, a contrast check). A glyph drawn at no
// offset by an engine of its own on that face, which has nothing cached and
// so loads it, leaves the face with none.
void clearDrawnOffset(const QRawFont& font, quint32 glyph)
{
    QRawFont fresh = font;
    fresh.setPixelSize(font.pixelSize() > 4 ? 4 : font.pixelSize() + 1);
    fresh.alphaMapForGlyph(glyph);
}

void clearDrawnOffsets(const QList<QGlyphRun>& runs)
{
    for (const QGlyphRun& run : runs) {
        if (!run.glyphIndexes().isEmpty()) {
            clearDrawnOffset(run.rawFont(), run.glyphIndexes().constFirst());
        }
    }
}

// The line's glyphs as one outline, or why they cannot be had.
std::optional<QPainterPath> lineOutline(const CaptionLayout::PlacedLine& line, const QFont& onTextDevice,
                                        QString& refusal)
{
    QPainterPath outline;
    if (line.shaped->drawnAsText) {
        QTextLayout fonts(line.shaped->text, onTextDevice);
        fonts.beginLayout();
        fonts.createLine();
        fonts.endLayout();
        clearDrawnOffsets(fonts.glyphRuns());
        outline.addText(line.origin, onTextDevice, line.shaped->text);
        return outline;
    }
    clearDrawnOffsets(line.shaped->glyphRuns);
    const QPointF lineTop = line.origin - QPointF(0, line.shaped->baseline);
    for (const QGlyphRun& run : line.shaped->glyphRuns) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPainterPath glyph = font.pathForGlyph(glyphs.at(i));
            if (glyph.isEmpty() && !font.boundingRect(glyphs.at(i)).isEmpty()) {
                refusal = QStringLiteral("the font \"%1\" has no outlines to write the caption as paths")
                              .arg(font.familyName());
                return std::nullopt;
            }
            outline.addPath(glyph.translated(lineTop + positions.at(i)));
        }
    }
    return outline;
}

} // namespace

QString captionTitle(const render::ButtonDesign& design)
{
    QStringList words;
    for (int line = 0; line < render::drawnLineCount(design); ++line) {
        const QString text = design.lines.at(line).simplified();
        if (!text.isEmpty()) {
            words.append(text);
        }
    }
    return words.join(QLatin1Char(' '));
}

CaptionMarkup captionSvg(const render::ButtonDesign& design, const render::CaptionLook& look,
                         CaptionForm form, CaptionLayout& layout, SvgPictureCache* shared)
{
    const CaptionLayout::PlacedLines placed = layout.place(design, 1.0);
    const CaptionLayout::Font& font = layout.font();
    CaptionMarkup result;
    QByteArray lines;
    for (int i = 0; i < render::drawnLineCount(design); ++i) {
        const CaptionLayout::PlacedLine& line = placed.at(i);
        if (line.shaped->text.isEmpty()) {
            continue;
        }
        if (form == CaptionForm::Text) {
            lines += "<text x=\"";
            lines += characterPositions(line);
            lines += "\" y=\"";
            appendSvgNumber(lines, line.origin.y());
            lines += "\">";
            lines += svgEscaped(line.shaped->text);
            lines += "</text>";
            continue;
        }
        const auto outline = lineOutline(line, font.onTextDevice, result.refusal);
        if (!outline) {
            return result;
        }
        if (!outline->isEmpty()) {
            lines += "<path d=\"" + svgPathData(*outline) + "\"/>";
        }
    }
    if (lines.isEmpty()) {
        return result;
    }
    QByteArray group = "<g" + svgColour("fill", "fill-opacity", look.color);
    if (look.opacity < 1.0) {
        group += " opacity=\"" + svgNumber(look.opacity) + '"';
    }
    if (look.offset != 0) {
        group += svgTransform(QTransform::fromTranslate(look.offset, look.offset));
    }
    if (form == CaptionForm::Text) {
        group += shared ? shared->fontAttributes(font.font, [&font] { return fontAttributes(font); })
                        : fontAttributes(font);
    }
    group += '>';
    group += lines;
    group += "</g>";
    result.markup = group;
    return result;
}

} // namespace vector
