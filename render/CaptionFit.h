// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QSize>
#include <QString>

// How a caption and its button are made to meet (see Fit), and the check
// that tells when they do not.
namespace render {

// Where "shrink" stops stepping the font down, and by how much it steps.
inline constexpr qreal smallestShrunkPointSize = 6.0;
inline constexpr qreal shrinkStep = 0.5;

// The size a library style takes under "grow": its chosen size, widened to
// the widest drawn line plus the style's padding and heightened to the line
// count, at most the largest side. The chosen size for any other design.
QSize grownSize(const ButtonDesign& design);

// The design as it is drawn: a library style's size follows the caption
// under "grow", the font steps down under "shrink", and a library style's
// background (and its 2x drawing) is drawn at the resulting size and tint.
// A picture background is never resized. Calling it again changes nothing.
ButtonDesign fittedDesign(ButtonDesign design);

// True when a drawn line runs past an edge of the button.
bool captionClipped(const ButtonDesign& design);

// What the wizard and the command line say of a clipped caption.
QString clippedCaptionWarning();

} // namespace render
