// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/OutputNames.h"

namespace cli {

QString outputPath(const QString& base, const QString& extension, render::ButtonState state, int scale)
{
    QString path = base;
    if (state != render::ButtonState::Normal) {
        path += QLatin1Char('-') + render::buttonStateName(state);
    }
    if (scale != 1) {
        path += QStringLiteral("@%1x").arg(scale);
    }
    return path + extension;
}

} // namespace cli
