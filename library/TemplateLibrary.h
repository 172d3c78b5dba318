// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The template library on disk: a root folder of button sets, each a folder
// of styles. One set of listing rules for every program that shows it.
namespace library {

// The library root inside an application folder.
QString libraryRoot(const QString& applicationFolder);

// The user's own library: $XDG_DATA_HOME/quorvelle/Template
// (~/.local/share/quorvelle/Template by default), since the shipped one is
// writable by root alone. Only read: nothing makes it or writes in it.
QString userLibraryRoot();

// The button sets: every folder of the root, hidden ones, "." and ".." left
// out, plain files ignored; alphabetical, ignoring case.
QStringList buttonSets(const QString& libraryRoot);

// A set as the wizard and quorvelle-render list it.
struct ButtonSet
{
    QString name;
    QString folder;
    bool own = false; // one of the user's own
};

// Every set: those of the application folder's library, then the user's own,
// each in listing order. A set of the user's named as a shipped one is left
// out: a name stands for one set everywhere, and the shipped one is that.
QList<ButtonSet> allButtonSets(const QString& applicationFolder);

// The folder of the set of that name, as allButtonSets finds it; for a
// name of no set, where the application folder's library would hold it.
QString setFolder(const QString& applicationFolder, const QString& name);

// The styles of a set folder: its plain files whose names hold no dot,
// hidden ones left out; alphabetical, ignoring case.
QStringList styles(const QString& setFolder);

// A background's source as a page names it for whoever ships the button:
// the style "Blue" of the button set "Aqua Gel", or the picture "photo.png"
// by its file name alone, since its folder is nobody else's business.
QString styleSource(const QString& set, const QString& style);
QString pictureSource(const QString& path);
// Whether source, as a design names its background, is a picture from disk
// (pictureSource) rather than a library style.
bool isPictureSource(const QString& source);

// The order both lists keep: ignoring case, ties broken by case so that the
// order never depends on the listing's.
bool listsBefore(const QString& a, const QString& b);

} // namespace library
