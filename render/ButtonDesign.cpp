// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/ButtonDesign.h"

namespace render {

QFont ButtonDesign::defaultCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

bool ButtonDesign::operator==(const ButtonDesign& other) const
{
    // Pictures shared by copy compare by key first; QImage falls back to
    // comparing pixels.
    const auto samePicture = [](const QImage& a, const QImage& b) {
        return a.cacheKey() == b.cacheKey() || a == b;
    };
    return lineCount == other.lineCount && alignment == other.alignment && lines == other.lines &&
           font == other.font && color == other.color && samePicture(background, other.background) &&
           samePicture(background2x, other.background2x) && backgroundSource == other.backgroundSource;
}

} // namespace render
