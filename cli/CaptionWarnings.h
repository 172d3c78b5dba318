// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionContrast.h"
#include "render/CaptionLayout.h"

#include <QStringList>

namespace cli {

// The wizard's warnings for a button, in its order: a drawn line hard to
// read on the background, characters no font can draw, a line cut off by
// the button's edge. The button is written all the same. What is kept (the
// background measured, each line shaped) serves the next button; one per
// thread.
class CaptionWarnings
{
public:
    QStringList of(const render::ButtonDesign& design);

    // The layout the warnings measure with: a writer that lays the same
    // caption out first spares them shaping it again.
    render::CaptionLayout& layout() { return m_layout; }

private:
    render::ContrastChecker m_contrast;
    render::CaptionLayout m_layout;
};

} // namespace cli
