#pragma once

#include "StyleTable.h"

#include <QImage>
#include <cstdint>

namespace templategen {

// An opaque procedural surface of the given size; the same seed always gives
// the same pixels.
QImage makeTexture(Texture texture, int width, int height, std::uint32_t seed);

// Horizontal brushed-metal grain in grey levels around 1.0, for tinting.
QImage makeBrushedGrain(const QColor& base, int width, int height, std::uint32_t seed);

} // namespace templategen
