#include "render/ButtonRenderer.h"

#include "render/renderButton.h"

namespace render {

QImage ButtonRenderer::render(const ButtonDesign& design, qreal scale)
{
    return renderButton(design, scale);
}

} // namespace render
