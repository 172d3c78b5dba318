// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/links/FolderSnapshot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace linktests {

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        QByteArray digest = entry.isDir() ? QByteArray("folder") : QByteArray("unreadable");
        if (entry.isFile()) {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly)) {
                digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
            }
        }
        entries.insert(QDir(folder).relativeFilePath(entry.filePath()), digest);
    }
    return entries;
}

} // namespace linktests
