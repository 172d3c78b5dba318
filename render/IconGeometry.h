// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/CaptionGeometry.h"
#include "render/CaptionIcon.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where an icon stands beside the caption, and how far the caption moves to
// make room for it, in pixels at scale 1. The icon and the caption are one
// block, aligned as the caption alone would be. Pure, like the caption's own
// geometry.
namespace render {

struct IconPlacement
{
    QRectF icon;
    QPointF captionShift;
};

// The caption as one block: its widest line and the height of its lines.
struct CaptionBlock
{
    qreal widestLine = 0;
    qreal height = 0;
};

// The icon's height at scale 1: its own size, else one caption line's.
qreal iconHeight(const CaptionIcon& icon, qreal lineHeight);

// The room between the icon and the caption, for an icon of that height.
qreal iconGap(qreal iconHeight);

// The icon's box for a height: its width follows its drawing's aspect.
QSizeF iconBox(const CaptionIcon& icon, qreal height);

// The size of icon and caption together.
QSizeF blockWithIcon(IconPosition position, const QSizeF& box, const CaptionBlock& caption);

IconPlacement placeIcon(Alignment alignment, IconPosition position, const QSizeF& button, const QSizeF& box,
                        const CaptionBlock& caption);

} // namespace render
