// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

namespace testsupport {

// The whole file, or nothing when it cannot be read.
inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry below folder (hidden ones included), as paths that begin with
// "/" after the folder, in the order found.
inline QStringList entriesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        found << walk.next().mid(folder.size());
    }
    return found;
}

// The real converter as built into the application folder.
inline QString builtConverter()
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/conv32");
}

} // namespace testsupport
