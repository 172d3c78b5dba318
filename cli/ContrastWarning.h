// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionContrast.h"

#include <QString>
#include <optional>

namespace cli {

// The wizard's own warnings when a drawn line runs past the button or is hard
// to read on the background, in one line; the button is written all the same. The checker keeps the
// background it measured, and each line, for the next button.
std::optional<QString> contrastWarning(const render::ButtonDesign& design, render::ContrastChecker& checker);

} // namespace cli
