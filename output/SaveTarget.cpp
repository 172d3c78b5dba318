// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "output/SaveTarget.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace output {

bool hasSupportedExtension(const QString& path)
{
    static const std::array<QString, 6> extensions{".PNG", ".BMP", ".TIF", ".JPG", ".PCX", ".TGA"};
    const QString tail = path.right(4).toUpper();
    for (const QString& extension : extensions) {
        if (tail == extension) {
            return true;
        }
    }
    return false;
}

QString existingFileName(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() ? target.fileName() : QString();
}

QString readOnlyReason(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    QString why;
    if ((status.st_mode & 0222) == 0) {
        why = QStringLiteral("that file is read-only.");
    } else if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        why = errno == EROFS ? QStringLiteral("that file is on a read-only file system.")
                             : QStringLiteral("you may not write to that file.");
    } else {
        return {};
    }
    return QStringLiteral("The button was NOT saved: %1\n%2").arg(why, path);
}

QStringList saveFilters()
{
    return {QStringLiteral("All Files (*.*)"),   pngFilter,
            QStringLiteral("BMP Files (*.bmp)"), QStringLiteral("TIF Files (*.tif)"),
            QStringLiteral("JPG Files (*.jpg)"), QStringLiteral("PCX Files (*.pcx)"),
            QStringLiteral("TGA Files (*.tga)"), QStringLiteral("SVG Files (*.svg)")};
}

} // namespace output
