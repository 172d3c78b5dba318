// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "StyleTable.h"

#include <QImage>

namespace templategen {

// Draws one style at its size times scale; transparent outside rounded shapes.
QImage paintStyle(const StyleSpec& style, int scale = 1);

} // namespace templategen
