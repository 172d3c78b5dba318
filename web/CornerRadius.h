// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

namespace web {

// The radius, in the picture's pixels, of the rounding of a button
// picture's top left corner, read from its transparency: 0 for a picture
// opaque there, half the shorter side at most. A style sheet gives it to the
// element, so that the focus ring follows the button's shape. Only the top
// corner is read: a style's bottom edge may carry a drop shadow.
int cornerRadius(const QImage& picture);

} // namespace web
