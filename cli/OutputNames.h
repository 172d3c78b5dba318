// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonState.h"

#include <QString>

namespace cli {

// Where one file of a button goes: the base path, then "-hover", "-pressed"
// or "-disabled" for a state other than normal, then "@2x" or "@3x" for a
// scale other than 1, then the extension as given ("home-hover@2x.png").
QString outputPath(const QString& base, const QString& extension, render::ButtonState state, int scale);

} // namespace cli
