// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <array>

// Where the preview stands and where each caption line goes, in twips, in
// single precision and unrounded. Pure functions, so a table of cases can
// check them without a window.
namespace render {

enum class Alignment { Left, Center, Right };

// The fixed point of the preview frame on which the preview is centered.
inline constexpr float previewCenterX = 2310.0f;
inline constexpr float previewCenterY = 655.0f;
// Left and right aligned lines keep this margin from the preview's edge.
inline constexpr float sideMargin = 100.0f;

struct Placement
{
    float left;
    float top;
};

// Top-left corner of a preview of the given size inside the frame.
Placement previewPlacement(float width, float height);

// x of a line of the given measured width in a preview of width previewWidth.
float lineX(Alignment alignment, float previewWidth, float textWidth);

// y (top) of line 0, 1 or 2 for the line count, from the preview's height and
// the measured heights of the three lines.
float lineY(int lineCount, int line, float previewHeight, const std::array<float, 3>& lineHeights);

} // namespace render
