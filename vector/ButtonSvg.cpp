// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/ButtonSvg.h"

#include "render/CaptionLayout.h"
#include "styles/StylePainter.h"
#include "vector/SvgCanvas.h"
#include "vector/SvgDocument.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vector {

namespace {

// A metafile's drawing played onto the canvas as the helper played it into
// pixels: over a white ground, on its frame, clipped to the picture, in the
// state's shade.
void replayDrawing(SvgCanvas& canvas, QSvgRenderer& renderer, const render::VectorDrawing& drawing,
                   const QSize& size, const std::function<QRgb(QRgb)>& shade)
{
    QPainter painter(&canvas);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    canvas.setShade(shade);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture, Qt::white);
    painter.setClipRect(picture);
    renderer.render(&painter, drawing.frame);
    painter.end();
    canvas.setShade({});
}

// Whether the drawing comes out sound as SVG shapes: it parses, it lands on
// the picture, and the canvas holds every feature it uses (tried on a
// document of its own first, as a refused feature spoils a whole document).
bool drawingIsSound(QSvgRenderer& renderer, const render::VectorDrawing& drawing, const QSize& size)
{
    if (!renderer.isValid() || !drawing.frame.isValid() ||
        !drawing.frame.intersects(QRectF(QPointF(0, 0), QSizeF(size)))) {
        return false;
    }
    SvgDocument trial(size);
    SvgCanvas canvas(trial);
    replayDrawing(canvas, renderer, drawing, size, {});
    return trial.refusal().isEmpty();
}

// The design's picture as its drawing, where it has one that comes out
// sound; false where the picture is to be drawn as pixels instead.
bool replayedDrawing(SvgCanvas& canvas, const render::ButtonDesign& design, render::ButtonState state)
{
    if (design.style || !design.backgroundDrawing) {
        return false;
    }
    const render::VectorDrawing& drawing = *design.backgroundDrawing;
    const QSize size = design.background.size();
    QSvgRenderer renderer(drawing.svg);
    if (!drawingIsSound(renderer, drawing, size)) {
        return false;
    }
    replayDrawing(canvas, renderer, drawing, size, render::pictureShade(design, state));
    return true;
}

// Why the design's picture cannot go into an SVG at all: its drawing was
// left out as too large (its pixels alone would not be what was asked).
QString drawingRefusal(const render::ButtonDesign& design)
{
    if (design.style || !design.backgroundDrawing || !design.backgroundDrawing->tooLarge) {
        return {};
    }
    constexpr qsizetype kilobyte = 1024;
    return QStringLiteral(
               "the background picture's drawing is too large for SVG (%1 KB of shapes; at most %2 KB)")
        .arg((design.backgroundDrawing->bytes + kilobyte - 1) / kilobyte)
        .arg(render::maxDrawingBytes / kilobyte);
}

// How a library style's background is drawn for the design in the state;
// none for a picture background.
std::optional<styles::StyleDrawing> styleDrawing(const render::ButtonDesign& design,
                                                 render::ButtonState state, const SvgOptions& options)
{
    if (!design.style || !design.style->entry) {
        return std::nullopt;
    }
    return styles::StyleDrawing{design.background.size(), design.style->tint, options.surfaceScale,
                                render::styleStateOf(state), render::isLightCaption(design)};
}

void drawBackground(QPainter& painter, const render::ButtonDesign& design, render::ButtonState state,
                    const std::optional<styles::StyleDrawing>& drawing)
{
    if (drawing) {
        styles::paintStyleOn(painter, *design.style->entry, *drawing);
        return;
    }
    // A picture at its own size, or its drawing at twice that where the
    // design has one, placed on the button's own pixels.
    const QSize size = design.background.size();
    const render::ButtonDesign shaded = render::pictureInState(design, state);
    const bool double2x = !shaded.background2x.isNull() && shaded.background2x.size() == size * 2;
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)),
                      double2x ? shaded.background2x : shaded.background);
}

// Whether what comes after a background depends on nothing the painter was
// left with but its antialiasing, so that the background can be kept.
bool leftPlain(const QPainter& painter)
{
    return painter.worldTransform().isIdentity() && !painter.hasClipping() && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The icon beside the caption, where the layout puts it, moved and faded
// with the caption in the state, as its own vector drawing; a symbolic one
// with its fills and strokes in the caption's colour. Only a raster file's
// icon goes in as a picture, at four times its size.
void drawIcon(SvgCanvas& canvas, QPainter& painter, const render::ButtonDesign& design,
              const render::CaptionLook& look, render::CaptionLayout& layout)
{
    if (!design.icon || design.icon->isNull()) {
        return;
    }
    layout.place(design, 1.0);
    if (!layout.placedIcon()) {
        return;
    }
    const QRectF box = *layout.placedIcon();
    painter.save();
    painter.setOpacity(look.opacity);
    painter.translate(look.offset, look.offset);
    if (const render::IconDrawing* drawing = design.icon->drawingFor(qRound(box.height()))) {
        if (design.icon->symbolic) {
            canvas.setInk(look.color);
        }
        QSvgRenderer renderer(drawing->svg);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, box);
        canvas.setInk(std::nullopt);
    } else {
        constexpr int detail = 4;
        painter.drawImage(box, render::drawnIcon(*design.icon, (box.size() * detail).toSize(), look.color));
    }
    painter.restore();
}

} // namespace

std::variant<QByteArray, SvgRefusal> buttonSvg(const render::ButtonDesign& design, render::ButtonState state,
                                               const SvgOptions& options)
{
    render::CaptionLayout layout;
    return buttonSvg(design, state, options, layout);
}

std::variant<QByteArray, SvgRefusal> buttonSvg(const render::ButtonDesign& design, render::ButtonState state,
                                               const SvgOptions& options, render::CaptionLayout& layout)
{
    if (design.background.isNull()) {
        return SvgRefusal{QStringLiteral("the button has no background")};
    }
    if (const QString refused = drawingRefusal(design); !refused.isEmpty()) {
        return SvgRefusal{refused};
    }
    SvgDocument document(design.background.size(), options.pictures.get());
    // A run's buttons of one style, size, colour and state share their
    // background: drawn once, taken as it was left after.
    const std::optional<styles::StyleDrawing> drawing = styleDrawing(design, state, options);
    const std::optional<DrawnBackground> kept =
        drawing && options.pictures ? options.pictures->background(*design.style->entry, *drawing)
                                    : std::nullopt;
    if (kept) {
        document = kept->document;
    }
    // Nothing is left to draw on a kept background without an icon.
    if (!kept || (design.icon && !design.icon->isNull())) {
        SvgCanvas canvas(document);
        const bool replayed = !kept && replayedDrawing(canvas, design, state);
        QPainter painter(&canvas);
        if (kept) {
            painter.setRenderHint(QPainter::Antialiasing, kept->antialiased);
        } else if (!replayed) {
            drawBackground(painter, design, state, drawing);
            if (drawing && options.pictures && leftPlain(painter)) {
                options.pictures->keepBackground(*design.style->entry, *drawing,
                                                 {document, painter.testRenderHint(QPainter::Antialiasing)});
            }
        }
        drawIcon(canvas, painter, design, render::captionInState(design, state), layout);
    }
    if (!document.refusal().isEmpty()) {
        return SvgRefusal{QStringLiteral("SVG cannot hold %1").arg(document.refusal())};
    }
    const CaptionMarkup caption = captionSvg(design, render::captionInState(design, state), options.caption,
                                             layout, options.pictures.get());
    if (!caption.refusal.isEmpty()) {
        return SvgRefusal{caption.refusal};
    }
    return document.finished(captionTitle(design), caption.markup);
}

} // namespace vector
