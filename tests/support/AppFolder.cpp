// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/support/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

AppFolder::AppFolder() = default;

QString AppFolder::addSet(const QString& set)
{
    const QString folder = templateRoot() + QLatin1Char('/') + set;
    QDir().mkpath(folder);
    return folder;
}

QString AppFolder::addStyle(const QString& set, const QString& name, const QImage& picture)
{
    const QString file = addSet(set) + QLatin1Char('/') + name;
    picture.save(file, "PNG");
    return file;
}

QString AppFolder::addFile(const QString& relativePath, const QByteArray& bytes)
{
    const QString file = path() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(bytes);
    }
    return file;
}

QImage AppFolder::solid(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QString testPictures()
{
    return qEnvironmentVariable("QUORVELLE_TESTDATA");
}

} // namespace testsupport
