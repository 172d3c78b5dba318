// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The template library on disk: a root folder of button sets, each a folder
// of styles. One set of listing rules for every program that shows it.
namespace library {

// The library root inside an application folder.
QString libraryRoot(const QString& applicationFolder);

// The button sets: every folder of the root, hidden ones, "." and ".." left
// out, plain files ignored; alphabetical, ignoring case.
QStringList buttonSets(const QString& libraryRoot);

// The styles of a set folder: its plain files whose names hold no dot,
// hidden ones left out; alphabetical, ignoring case.
QStringList styles(const QString& setFolder);

// A background's source as a page names it for whoever ships the button:
// the style "Blue" of the button set "Aqua Gel", or the picture "photo.png"
// by its file name alone, since its folder is nobody else's business.
QString styleSource(const QString& set, const QString& style);
QString pictureSource(const QString& path);

// The order both lists keep: ignoring case, ties broken by case so that the
// order never depends on the listing's.
bool listsBefore(const QString& a, const QString& b);

} // namespace library
