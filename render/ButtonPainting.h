// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionLayout.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

// The steps of drawing a button: the canvas it is drawn on, the painter's
// set-up, where each caption line starts, and the whole drawing that
// renderButton makes and ButtonRenderer makes when it has nothing to reuse.
namespace render {

// The part of a button that region (in the button's pixels at scale 1) asks
// for: the whole button for a null region, else what of region lies inside.
QRect buttonPart(const ButtonDesign& design, const QRect& region);

// The background at the scale, in the button's pixel format; it may share its
// pixels with the design's picture. Null for a null background or a scale that
// is not positive. With a part (see buttonPart), only that part of it: the
// rest of a large picture is neither copied nor converted.
QImage scaledBackground(const ButtonDesign& design, qreal scale, const QRect& part = {});

// Makes a scaled background the canvas a button is drawn on: the fixed text
// DPI, and the scale as its device pixel ratio.
void prepareCanvas(QImage& canvas, qreal scale);

// How many of the design's lines are drawn.
int drawnLineCount(const ButtonDesign& design);

// Colour, font and text antialiasing of the caption, for a canvas that holds
// the given part of the button (the caption placed as on the whole button).
void setUpCaptionPainter(QPainter& painter, const ButtonDesign& design, const QRect& part = {});

// The start of a line on its baseline, as QPainter::drawText takes it, for a
// line whose text is textWidth pixels wide in a font of that ascent and line
// height.
QPointF captionBaseline(const ButtonDesign& design, qreal ascent, qreal lineHeight, int line,
                        qreal textWidth);

// The button, or the part of it that part names (see buttonPart), drawn
// afresh: the background at the scale with the caption as layout places it.
// Null where scaledBackground is.
QImage paintButton(const ButtonDesign& design, qreal scale, const QRect& part, CaptionLayout& layout);

} // namespace render
