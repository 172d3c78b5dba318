#pragma once

#include <array>
#include <optional>

// Where the preview stands and where each caption line goes, in twips, in
// single precision and unrounded. Pure functions, so a table of cases can
// check them without a window.
namespace render {

enum class Alignment { Left, Center, Right };

// The fixed point of the preview frame on which the preview is centred.
inline constexpr float previewCentreX = 2310.0f;
inline constexpr float previewCentreY = 655.0f;
// Left and right aligned lines keep this margin from the preview's edge.
inline constexpr float sideMargin = 100.0f;

struct Placement
{
    float left;
    float top;
};

// Top-left corner of a preview of the given size inside the frame.
Placement previewPlacement(float width, float height);

// 1 if the one-line button is disabled, else 2 if the two-line button is,
// else 3.
int lineCount(bool singleDisabled, bool doubleDisabled);

// The first disabled button in the order of tests for the line count (one and
// two lines: center, right, left; three lines: right, center, left), or none.
std::optional<Alignment> alignment(int lineCount, bool leftDisabled, bool centerDisabled, bool rightDisabled);

// x of a line of the given measured width in a preview of width previewWidth.
float lineX(Alignment alignment, float previewWidth, float textWidth);

// y (top) of line 0, 1 or 2 for the line count, from the preview's height and
// the measured heights of the three lines.
float lineY(int lineCount, int line, float previewHeight, const std::array<float, 3>& lineHeights);

} // namespace render
