// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointF>

// What renderButton and ButtonRenderer share, so that their pixels cannot
// drift apart: the canvas a button is drawn on, the painter's set-up and where
// each caption line starts.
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
// line whose text is textWidth pixels wide in the design's font.
QPointF captionBaseline(const ButtonDesign& design, const QFontMetricsF& metrics, int line, qreal textWidth);

// The same from the font's ascent and line height, for a caller that keeps
// them (asking the metrics looks the font up each time).
QPointF captionBaseline(const ButtonDesign& design, qreal ascent, qreal lineHeight, int line,
                        qreal textWidth);

} // namespace render
