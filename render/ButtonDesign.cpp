// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/ButtonDesign.h"

namespace render {

LibraryStyle LibraryStyle::own(const styles::StyleSpec& entry)
{
    return {&entry, QSize(entry.width, entry.height), QColor::fromRgb(entry.color)};
}

bool LibraryStyle::isOwnLook() const
{
    return entry && size == QSize(entry->width, entry->height) &&
           tint.rgb() == QColor::fromRgb(entry->color).rgb();
}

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
           font == other.font && color == other.color && style == other.style && fit == other.fit &&
           icon == other.icon && samePicture(background, other.background) &&
           samePicture(background2x, other.background2x) && backgroundDrawing == other.backgroundDrawing &&
           backgroundSource == other.backgroundSource;
}

} // namespace render
