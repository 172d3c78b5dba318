// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/TemplateLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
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

QString userLibraryRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quorvelle/Template");
}

QList<ButtonSet> allButtonSets(const QString& applicationFolder)
{
    QList<ButtonSet> sets;
    QStringList names;
    const QString shipped = libraryRoot(applicationFolder);
    for (const QString& name : buttonSets(shipped)) {
        sets.append({name, shipped + QLatin1Char('/') + name, false});
        names.append(name);
    }
    const QString own = userLibraryRoot();
    // A user library that is the shipped one (XDG_DATA_HOME pointed at the
    // application folder's parent) lists nothing twice.
    if (QFileInfo(own).canonicalFilePath() == QFileInfo(shipped).canonicalFilePath()) {
        return sets;
    }
    for (const QString& name : buttonSets(own)) {
        if (!names.contains(name)) {
            sets.append({name, own + QLatin1Char('/') + name, true});
        }
    }
    return sets;
}

QString setFolder(const QString& applicationFolder, const QString& name)
{
    for (const ButtonSet& set : allButtonSets(applicationFolder)) {
        if (set.name == name) {
            return set.folder;
        }
    }
    return libraryRoot(applicationFolder) + QLatin1Char('/') + name;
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

namespace {
constexpr QLatin1String picturePrefix("the picture ");
} // namespace

QString pictureSource(const QString& path)
{
    return QStringLiteral("%1\"%2\"").arg(picturePrefix, QFileInfo(path).fileName());
}

bool isPictureSource(const QString& source)
{
    return source.startsWith(picturePrefix);
}

} // namespace library
