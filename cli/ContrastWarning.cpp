// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ContrastWarning.h"

namespace cli {

std::optional<QString> contrastWarning(const render::ButtonDesign& design, render::ContrastChecker& checker)
{
    const std::optional<double> worst = render::hardestToRead(checker.captionContrast(design));
    if (!worst) {
        return std::nullopt;
    }
    return render::hardToReadWarning(*worst);
}

} // namespace cli
