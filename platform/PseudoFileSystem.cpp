// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PseudoFileSystem.h"

#include "platform/PseudoFileSystemTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/vfs.h>

namespace platform {

namespace {

bool underFolder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The nearest folder of path that exists, path itself included.
QString nearestExisting(const QString& path)
{
    QString at = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    while (!QFileInfo::exists(at) && at != QStringLiteral("/")) {
        at = QFileInfo(at).path();
    }
    return at;
}

} // namespace

bool onPseudoFileSystem(const QString& path)
{
    const QString existing = nearestExisting(path);
    const QString real = QFileInfo(existing).canonicalFilePath();
    // devtmpfs reports itself as tmpfs, so /dev goes by its name.
    for (const QString& folder : {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev")}) {
        if (underFolder(existing, folder) || underFolder(real, folder)) {
            return true;
        }
    }
    struct statfs about
    {
    };
    if (statfs(QFile::encodeName(existing).constData(), &about) != 0) {
        return false;
    }
    return isPseudoFileSystemType(static_cast<unsigned long>(about.f_type));
}

} // namespace platform
