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
QImage renderButton(const ButtonDesign& design, qreal scale = 1.0);

} // namespace render
