// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionLayout.h"

#include <QString>
#include <QStringList>

// What of a caption the button will not show, beyond how well it reads.
namespace render {

// True when a drawn line holds a character that neither the caption's font
// nor any installed font that could stand in for it has a glyph for: it
// would come out as an empty box.
bool hasUndrawableCharacters(const ButtonDesign& design);
// The same, sparing the shaping of a line whose glyphs the layout, placing
// it at scale 1, already shows whole.
bool hasUndrawableCharacters(const ButtonDesign& design, CaptionLayout& layout);

// True when a drawn line, where the layout places it at scale 1, reaches
// past the button's edge, which cuts it off.
bool captionClipped(const ButtonDesign& design, CaptionLayout& layout);

// "Caption has characters no installed font can draw".
QString undrawableCharactersWarning();
// "Caption cut off by the button's edge".
QString captionClippedWarning();

// Both checks, their warnings in that order.
QStringList captionFitWarnings(const ButtonDesign& design, CaptionLayout& layout);

} // namespace render
