// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/IconTheme.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>

namespace library {

namespace {

// A theme icon is a few kilobytes: anything far larger is not one.
constexpr qint64 largestThemeFile = 1024 * 1024;

struct Directory
{
    QString path;
    int designedFor = 0;
};

// The folders index.theme lists, each with the size its icons are drawn for
// (size times scale): a scalable folder's drawings, too, are made for their
// nominal size.
QList<Directory> themeDirectories(const QString& indexPath)
{
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList listed;
    QHash<QString, QHash<QString, QString>> sections;
    QString section;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (section == QLatin1String("Icon Theme") && key == QLatin1String("Directories")) {
            listed = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else {
            sections[section].insert(key, value);
        }
    }
    QList<Directory> directories;
    for (const QString& name : std::as_const(listed)) {
        const QHash<QString, QString>& keys = sections.value(name.trimmed());
        const int size = keys.value(QStringLiteral("Size")).toInt();
        const int scale = std::max(1, keys.value(QStringLiteral("Scale"), QStringLiteral("1")).toInt());
        directories.append({name.trimmed(), size * scale});
    }
    return directories;
}

QByteArray themeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestThemeFile) {
        return {};
    }
    return file.read(largestThemeFile);
}

} // namespace

QString installedIconThemeFolder()
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString theme = QStringLiteral("icons/") + QLatin1String(iconThemeName);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (data == own) {
            continue;
        }
        const QString folder = QDir(data).filePath(theme);
        if (QFile::exists(folder + QStringLiteral("/index.theme"))) {
            return folder;
        }
    }
    return {};
}

IconTheme::IconTheme(QString folder) : m_folder(std::move(folder)) {}

const IconTheme::Index& IconTheme::index() const
{
    if (m_index) {
        return *m_index;
    }
    Index index;
    if (!m_folder.isEmpty()) {
        for (const Directory& directory : themeDirectories(m_folder + QStringLiteral("/index.theme"))) {
            const QDir folder(QDir(m_folder).filePath(directory.path));
            for (const QString& file : folder.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
                index.files[file.chopped(4)].append({directory.designedFor, folder.filePath(file)});
            }
        }
    }
    index.names = index.files.keys();
    std::sort(index.names.begin(), index.names.end());
    m_index = std::move(index);
    return *m_index;
}

const QStringList& IconTheme::names() const
{
    return index().names;
}

bool IconTheme::contains(const QString& name) const
{
    return index().files.contains(name);
}

std::optional<render::CaptionIcon> IconTheme::icon(const QString& name) const
{
    const auto found = index().files.constFind(name);
    if (found == index().files.cend()) {
        return std::nullopt;
    }
    render::CaptionIcon icon;
    icon.source = name;
    icon.symbolic = name.endsWith(QLatin1String("-symbolic"));
    for (const File& file : *found) {
        const QByteArray svg = themeFile(file.path);
        if (!svg.isEmpty()) {
            icon.drawings.append({file.designedFor, svg});
        }
    }
    if (icon.drawings.isEmpty()) {
        return std::nullopt;
    }
    const QRectF box = QSvgRenderer(icon.drawings.constFirst().svg).viewBoxF();
    if (box.width() > 0 && box.height() > 0) {
        icon.aspect = box.width() / box.height();
    }
    return icon;
}

} // namespace library
