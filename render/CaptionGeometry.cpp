// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/CaptionGeometry.h"

namespace render {

Placement previewPlacement(float width, float height)
{
    return {previewCenterX - width / 2.0f, previewCenterY - height / 2.0f};
}

float lineX(Alignment alignment, float previewWidth, float textWidth)
{
    switch (alignment) {
    case Alignment::Left:
        return sideMargin;
    case Alignment::Center:
        return previewWidth / 2.0f - textWidth / 2.0f;
    case Alignment::Right:
        return previewWidth - sideMargin - textWidth;
    }
    return sideMargin;
}

float lineY(int lineCount, int line, float previewHeight, const std::array<float, 3>& lineHeights)
{
    const float half = previewHeight / 2.0f;
    const float h1 = lineHeights[0];
    const float h2 = lineHeights[1];
    const float h3 = lineHeights[2];
    switch (lineCount) {
    case 1:
        return half - h1 / 2.0f;
    case 2:
        return line == 0 ? half - h1 : half;
    default:
        switch (line) {
        case 0:
            return half - h1 / 2.0f - h1;
        case 1:
            return half - h2 / 2.0f;
        default:
            return half + h3 - h1 / 2.0f;
        }
    }
}

} // namespace render
