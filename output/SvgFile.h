// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/ButtonState.h"

#include <QString>

namespace output {

// Whether the chosen path names an SVG file (its last four characters, in
// any case), which the program writes itself rather than through the
// converter.
bool isSvgTarget(const QString& path);

// Writes the button in a state as SVG to path, replacing it only once the
// whole file is written. Returns an empty string on success, otherwise why
// not, in the user's words.
QString writeSvgFile(const render::ButtonDesign& design, render::ButtonState state, const QString& path);

} // namespace output
