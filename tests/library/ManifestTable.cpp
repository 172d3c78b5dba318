// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "tests/library/ManifestTable.h"

#include "tests/support/AppFolder.h"

#include <QFile>
#include <QTextStream>
namespace testsupport {

namespace {

void readTable(const QString& name, QList<ManifestEntry>& entries)
{
    QFile file(testPictures() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    QTextStream in(&file);
    in.readLine(); // column names
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() < 6) {
            continue;
        }
        ManifestEntry entry{fields.at(0), fields.at(3), QSize(), fields.at(5), name};
        const QStringList size = fields.at(4).split(QLatin1Char('x'));
        if (size.size() == 2) {
            entry.size = QSize(size.at(0).toInt(), size.at(1).toInt());
        }
        entries.append(entry);
    }
}

} // namespace

QList<ManifestEntry> readManifest()
{
    QList<ManifestEntry> entries;
    readTable(QStringLiteral("MANIFEST.tsv"), entries);
    if (!entries.isEmpty()) {
        readTable(QStringLiteral("EXAMPLES.tsv"), entries);
    }
    return entries;
}

} // namespace testsupport
