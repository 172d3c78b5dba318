// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/ButtonSvg.h"

#include "styles/StylePainter.h"
#include "vector/SvgCanvas.h"
#include "vector/SvgDocument.h"

#include <QPainter>

namespace vector {

namespace {

void drawBackground(QPainter& painter, const render::ButtonDesign& design, render::ButtonState state,
                    const SvgOptions& options)
{
    const QSize size = design.background.size();
    if (design.style && design.style->entry) {
        styles::paintStyleOn(painter, *design.style->entry,
                             {size, design.style->tint, options.surfaceScale, render::styleStateOf(state),
                              render::isLightCaption(design)});
        return;
    }
    // A picture at its own size, or its drawing at twice that where the
    // design has one, placed on the button's own pixels.
    const render::ButtonDesign shaded = render::pictureInState(design, state);
    const bool double2x = !shaded.background2x.isNull() && shaded.background2x.size() == size * 2;
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)),
                      double2x ? shaded.background2x : shaded.background);
}

} // namespace

std::variant<QByteArray, SvgRefusal> buttonSvg(const render::ButtonDesign& design, render::ButtonState state,
                                               const SvgOptions& options)
{
    if (design.background.isNull()) {
        return SvgRefusal{QStringLiteral("the button has no background")};
    }
    SvgDocument document(design.background.size());
    {
        SvgCanvas canvas(document);
        QPainter painter(&canvas);
        drawBackground(painter, design, state, options);
    }
    if (!document.refusal().isEmpty()) {
        return SvgRefusal{QStringLiteral("SVG cannot hold %1").arg(document.refusal())};
    }
    const CaptionMarkup caption = captionSvg(design, render::captionInState(design, state), options.caption);
    if (!caption.refusal.isEmpty()) {
        return SvgRefusal{caption.refusal};
    }
    return document.finished(captionTitle(design), caption.markup);
}

} // namespace vector
