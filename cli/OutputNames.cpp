// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/OutputNames.h"

namespace cli {

QString outputPath(const QString& base, const QString& extension, render::ButtonState state, int scale)
{
    return render::stateFilePath(base, extension, state, scale);
}

} // namespace cli
