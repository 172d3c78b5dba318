#pragma once

#include "render/ButtonDesign.h"

#include <QImage>

namespace render {

// Renders the successive designs of one editing session (the window's). Gives
// exactly renderButton's image (or part of it, see renderButton); it may keep work from one call to the next,
// so it belongs to one thread.
class ButtonRenderer
{
public:
    QImage render(const ButtonDesign& design, qreal scale = 1.0, const QRect& region = {});
};

} // namespace render
