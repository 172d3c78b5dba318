// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "output/ScratchFolder.h"

#include <QDir>

namespace output {

ScratchFolder::ScratchFolder()
{
    // Qt reports a temporary location that does not exist as an empty path;
    // a template without a folder would then land in the file system's root.
    const QString location = QDir::tempPath();
    if (!location.isEmpty()) {
        m_dir.emplace(location + QLatin1Char('/') + namePrefix() + QStringLiteral("XXXXXX"));
    }
}

QString ScratchFolder::errorString() const
{
    if (!m_dir) {
        return QStringLiteral("the temporary location %1 does not exist").arg(qEnvironmentVariable("TMPDIR"));
    }
    return m_dir->errorString();
}

QString ScratchFolder::namePrefix()
{
    return QStringLiteral("quorvelle-save-");
}

} // namespace output
