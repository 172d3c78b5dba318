// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/TemplateLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace library {

QString libraryRoot(const QString& applicationFolder)
{
    return applicationFolder + QStringLiteral("/Template");
}

bool listsBefore(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

QStringList buttonSets(const QString& libraryRoot)
{
    QStringList sets;
    QDirIterator listing(libraryRoot, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (listing.hasNext()) {
        const QString name = listing.nextFileInfo().fileName();
        if (QFileInfo(libraryRoot + QLatin1Char('/') + name).isDir()) {
            sets.append(name);
        }
    }
    std::sort(sets.begin(), sets.end(), listsBefore);
    return sets;
}

QStringList styles(const QString& setFolder)
{
    QStringList names;
    // QDir leaves hidden entries out unless asked; dot-names hold a dot anyway.
    for (const QString& name : QDir(setFolder).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!name.contains(QLatin1Char('.'))) {
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), listsBefore);
    return names;
}

QString styleSource(const QString& set, const QString& style)
{
    return QStringLiteral("the style \"%1\" of the button set \"%2\"").arg(style, set);
}

QString pictureSource(const QString& path)
{
    return QStringLiteral("the picture \"%1\"").arg(QFileInfo(path).fileName());
}

} // namespace library
