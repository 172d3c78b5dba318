#include "render/ButtonRenderer.h"

#include "render/renderButton.h"

namespace render {

QImage ButtonRenderer::render(const ButtonDesign& design, qreal scale, const QRect& region)
{
    return renderButton(design, scale, region);
}

} // namespace render
