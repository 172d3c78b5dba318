// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/CaptionWarnings.h"

#include "render/CaptionFit.h"

namespace cli {

QStringList CaptionWarnings::of(const render::ButtonDesign& design)
{
    QStringList warnings;
    if (const auto worst = render::hardestToRead(m_contrast.captionContrast(design, m_layout))) {
        warnings.append(render::hardToReadWarning(*worst));
    }
    return warnings + render::captionFitWarnings(design, m_layout);
}

} // namespace cli
