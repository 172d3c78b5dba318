// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "web/WebButton.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace web {

// One button of a set as it is asked for: its name and its design.
struct NamedDesign
{
    QString name;
    render::ButtonDesign design;
};

// The name of a set of one button: its first caption line without the
// spaces around it, or "button" when nothing is left, since the button
// still needs a name for its files.
QString singleButtonName(const render::ButtonDesign& design);

// Why a set was not written: the file or name concerned and the reason.
struct WebSetRefusal
{
    QString file;
    QString reason;

    QString line() const { return file.isEmpty() ? reason : file + QStringLiteral(": ") + reason; }
};

// The page's view of each button, or why a name cannot be one: a name
// that leaves no file name or class, or two names that would share a file
// (letter case aside, as on the file systems that ignore it) or a class.
std::variant<QList<WebButton>, WebSetRefusal> webButtons(const QList<NamedDesign>& designs);

// Every file name the set writes, pictures first, then buttons.css and
// buttons.html: what an overwrite question has to look for.
QStringList setFileNames(const QList<WebButton>& buttons);

// Writes the whole set into folder, which must exist: each button in every
// state at 1x and 2x as PNG, buttons.css and buttons.html. Everything is
// drawn and encoded before the first file is touched, and each file is
// replaced atomically, so a file is either as it was or complete.
// With threads > 1, that many buttons are drawn at once, so no two designs
// may share a QFont (copies share their engine's cache); the files are the
// same for any number.
std::optional<WebSetRefusal> writeWebSet(const QList<NamedDesign>& designs, const QString& folder,
                                         int threads = 1);

} // namespace web
