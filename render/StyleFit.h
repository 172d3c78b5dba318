// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QCache>
#include <QSize>
#include <QString>

// How a caption and its library style are made to meet (see Fit).
namespace render {

// Where "shrink" stops stepping the font down, and by how much it steps.
inline constexpr qreal smallestShrunkPointSize = 6.0;
inline constexpr qreal shrinkStep = 0.5;

// The size a library style takes under "grow": its chosen size, widened to
// the widest drawn line plus the style's padding and heightened to the line
// count, at most the largest side. The chosen size for any other design.
QSize grownSize(const ButtonDesign& design);

// Whether a drawn design carries its style's 2x drawing: a caller that
// renders at scale 1 alone can leave it out.
enum class DoubleSize { Drawn, Left };

// Keeps the last drawings of library styles, up to a few megabytes, for the
// designs that ask for one again: the rows of a batch share a few. One thread.
class StyleDrawings
{
public:
    QImage draw(const styles::StyleSpec& style, const QSize& size, const QColor& tint, int scale);

private:
    QCache<QString, QImage> m_kept{16 * 1024 * 1024};
};

// The design as it is drawn: a library style's size follows the caption
// under "grow", the font steps down under "shrink", and a library style's
// background (and its 2x drawing) is drawn at the resulting size and tint,
// through drawings where given. A picture background is never resized.
// Calling it again changes nothing.
ButtonDesign fittedDesign(ButtonDesign design, DoubleSize doubleSize = DoubleSize::Drawn,
                          StyleDrawings* drawings = nullptr);

} // namespace render
