// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "render/ButtonDesign.h"

#include <QImage>

namespace render {

// The finished button: the background with the caption lines drawn on it,
// placed by the caption geometry. At scale 1 the image has the background's
// own size; at scale s it is s times as large, with the caption laid out at
// that size (the image's device pixel ratio is s), on the background's 2x drawing where
// there is one and s == 2, else on the background enlarged smoothly.
// Needs a QGuiApplication (fonts), never widgets.
// A region (in the button's pixels at scale 1) asks for that part of the
// button alone, pixel for pixel as it stands in the whole: a preview that
// shows a small part of a large picture needs no copy of all of it.
QImage renderButton(const ButtonDesign& design, qreal scale = 1.0, const QRect& region = {});

} // namespace render
