#include "render/CaptionGeometry.h"

namespace render {

Placement previewPlacement(float width, float height)
{
    return {previewCentreX - width / 2.0f, previewCentreY - height / 2.0f};
}

int lineCount(bool singleDisabled, bool doubleDisabled)
{
    if (singleDisabled) {
        return 1;
    }
    return doubleDisabled ? 2 : 3;
}

std::optional<Alignment> alignment(int lineCount, bool leftDisabled, bool centerDisabled, bool rightDisabled)
{
    const auto disabled = [&](Alignment which) {
        switch (which) {
        case Alignment::Left:
            return leftDisabled;
        case Alignment::Center:
            return centerDisabled;
        case Alignment::Right:
            return rightDisabled;
        }
        return false;
    };
    const std::array<Alignment, 3> order =
        lineCount == 3 ? std::array{Alignment::Right, Alignment::Center, Alignment::Left}
                       : std::array{Alignment::Center, Alignment::Right, Alignment::Left};
    for (const Alignment candidate : order) {
        if (disabled(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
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
