// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/CaptionIcon.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The one icon theme that caption icons are named in: Breeze, from the
// system's package breeze-icon-theme, whatever theme the desktop uses, so
// that a name gives the same picture on every machine. Every icon of it is
// drawn in SVG at each of its sizes. Its files are the system's own and are
// trusted; a user's copy of the theme is never read.
namespace library {

inline constexpr const char* iconThemeName = "breeze";

// The theme's folder among the system's data folders (XDG_DATA_DIRS, never
// the user's own), empty when it is not installed.
QString installedIconThemeFolder();

// The theme's index: its icons by name, each with the file drawn for each
// size, read from its index.theme and folders once, on first use. One thread.
class IconTheme
{
public:
    explicit IconTheme(QString folder = installedIconThemeFolder());

    const QString& folder() const { return m_folder; }
    // Every icon's name, sorted.
    const QStringList& names() const;
    bool contains(const QString& name) const;
    // The icon with all its drawings; none for a name not in the theme or
    // whose files cannot be read. A name ending in "-symbolic" is a symbolic
    // icon, drawn in the caption's colour.
    std::optional<render::CaptionIcon> icon(const QString& name) const;

private:
    struct File
    {
        int designedFor = 0; // device pixels
        QString path;
    };
    struct Index
    {
        QHash<QString, QList<File>> files;
        QStringList names;
    };
    const Index& index() const;

    QString m_folder;
    mutable std::optional<Index> m_index;
};

} // namespace library
