// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/renderButton.h"

#include "render/ButtonPainting.h"
#include "render/CaptionLayout.h"

namespace render {

QImage renderButton(const ButtonDesign& design, qreal scale, const QRect& region)
{
    // A layout of its own: nothing is kept from one button to the next.
    CaptionLayout layout;
    return paintButton(design, scale, buttonPart(design, region), layout);
}

} // namespace render
