// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/ApplicationFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString applicationFolder()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString resolved = executable.canonicalFilePath();
    const QString folder =
        QFileInfo(resolved.isEmpty() ? executable.absoluteFilePath() : resolved).absolutePath();
    return QDir::cleanPath(folder);
}

} // namespace platform
