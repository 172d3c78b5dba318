// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "vector/SvgDocument.h"

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <functional>
#include <memory>
#include <optional>

namespace vector {

class SvgPaintEngine;

// A device a QPainter draws on to give SVG shapes: each path, rectangle
// and picture becomes one element of the document, with its fill, stroke,
// transform, clip and opacity, so the painters that draw the styles'
// pictures draw their vectors too. 96 DPI, one unit a pixel at 1x.
class SvgCanvas : public QPaintDevice
{
public:
    explicit SvgCanvas(SvgDocument& document);
    ~SvgCanvas() override;
    SvgCanvas(const SvgCanvas&) = delete;
    SvgCanvas& operator=(const SvgCanvas&) = delete;

    QPaintEngine* paintEngine() const override;

    // While set, every fill and stroke is drawn in this colour, each keeping
    // its own alpha (a gradient's stops theirs): how a monochrome drawing,
    // such as a symbolic icon, takes the caption's colour.
    void setInk(const std::optional<QColor>& ink);
    // While set, every colour drawn (fills, strokes, gradient stops, the
    // pixels of pictures and textures) goes through it, alpha kept: how a
    // picture's drawing takes the shade of a button's state.
    void setShade(const std::function<QRgb(QRgb)>& shade);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    SvgDocument& m_document;
    std::unique_ptr<SvgPaintEngine> m_engine;
};

} // namespace vector
