#pragma once

#include "StyleTable.h"

#include <QImage>

namespace templategen {

// Draws one style at its size; transparent outside rounded shapes.
QImage paintStyle(const StyleSpec& style);

} // namespace templategen
