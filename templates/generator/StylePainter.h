#pragma once

#include "StyleTable.h"

#include <QImage>

namespace templategen {

// Draws one style at its size times scale; transparent outside rounded shapes.
QImage paintStyle(const StyleSpec& style, int scale = 1);

} // namespace templategen
