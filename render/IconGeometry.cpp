// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/IconGeometry.h"

#include "render/Twips.h"

#include <algorithm>
#include <cmath>

namespace render {

qreal iconHeight(const CaptionIcon& icon, qreal lineHeight)
{
    return icon.size > 0 ? icon.size : std::max<qreal>(1.0, std::round(lineHeight));
}

qreal iconGap(qreal iconHeight)
{
    return std::max<qreal>(2.0, std::round(iconHeight / 4.0));
}

QSizeF iconBox(const CaptionIcon& icon, qreal height)
{
    const qreal aspect = icon.aspect > 0 ? icon.aspect : 1.0;
    return {std::round(height * aspect), height};
}

QSizeF blockWithIcon(IconPosition position, const QSizeF& box, const CaptionBlock& caption)
{
    const qreal gap = iconGap(box.height());
    if (position == IconPosition::Above) {
        return {std::max(box.width(), caption.widestLine), box.height() + gap + caption.height};
    }
    return {box.width() + gap + caption.widestLine, std::max(box.height(), caption.height)};
}

IconPlacement placeIcon(Alignment alignment, IconPosition position, const QSizeF& button, const QSizeF& box,
                        const CaptionBlock& caption)
{
    const qreal margin = pixelsFromTwips(sideMargin);
    const qreal gap = iconGap(box.height());
    const qreal strip = box.width() + gap;
    IconPlacement placed;
    if (position == IconPosition::Above) {
        // The caption's lines are centred on the button's middle: they move
        // down by half the icon's strip, the icon stands above them.
        const qreal shift = (box.height() + gap) / 2.0;
        const qreal top = button.height() / 2.0 - caption.height / 2.0 + shift - gap - box.height();
        qreal left = (button.width() - box.width()) / 2.0;
        if (alignment == Alignment::Left) {
            left = margin;
        } else if (alignment == Alignment::Right) {
            left = button.width() - margin - box.width();
        }
        placed.icon = QRectF(QPointF(left, top), box);
        placed.captionShift = QPointF(0, shift);
        return placed;
    }
    // Beside the caption: level with its middle, which is the button's.
    const qreal top = (button.height() - box.height()) / 2.0;
    const bool before = position == IconPosition::Before;
    qreal shift = 0;
    qreal left = 0;
    switch (alignment) {
    case Alignment::Left:
        shift = before ? strip : 0;
        left = before ? margin : margin + caption.widestLine + gap;
        break;
    case Alignment::Center: {
        shift = before ? strip / 2.0 : -strip / 2.0;
        const qreal blockLeft = (button.width() - caption.widestLine - strip) / 2.0;
        left = before ? blockLeft : blockLeft + caption.widestLine + gap;
        break;
    }
    case Alignment::Right:
        shift = before ? 0 : -strip;
        left = before ? button.width() - margin - caption.widestLine - strip
                      : button.width() - margin - box.width();
        break;
    }
    placed.icon = QRectF(QPointF(left, top), box);
    placed.captionShift = QPointF(shift, 0);
    return placed;
}

} // namespace render
