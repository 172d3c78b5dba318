// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ContrastWarning.h"

#include "render/CaptionFit.h"

#include <QStringList>

namespace cli {

std::optional<QString> contrastWarning(const render::ButtonDesign& design, render::ContrastChecker& checker)
{
    QStringList warnings;
    if (render::captionClipped(design)) {
        warnings << render::clippedCaptionWarning();
    }
    if (const std::optional<double> worst = render::hardestToRead(checker.captionContrast(design))) {
        warnings << render::hardToReadWarning(*worst);
    }
    if (warnings.isEmpty()) {
        return std::nullopt;
    }
    return warnings.join(QStringLiteral("; "));
}

} // namespace cli
