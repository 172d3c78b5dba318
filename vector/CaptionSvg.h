// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/ButtonState.h"
#include "render/CaptionLayout.h"

#include <QByteArray>
#include <QString>

namespace vector {

// How the caption goes into a file: as text a reader can select, search and
// have read aloud, drawn by the viewer in the font where it has it; or as the
// glyphs' outlines, which look the same everywhere.
enum class CaptionForm { Text, Outlines };

struct CaptionMarkup
{
    QByteArray markup;
    QString refusal; // why the caption cannot be written in that form
};

class SvgPictureCache;

// The design's drawn lines, each where the caption layout places it on the
// button, in the state's colour, place and opacity; laid out by layout, which
// keeps what it shaped for its next caller. The font's attributes are kept
// in shared where given.
CaptionMarkup captionSvg(const render::ButtonDesign& design, const render::CaptionLook& look,
                         CaptionForm form, render::CaptionLayout& layout, SvgPictureCache* shared = nullptr);

// The caption as one line of words, for the file's title.
QString captionTitle(const render::ButtonDesign& design);

} // namespace vector
