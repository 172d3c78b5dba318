// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "web/WebButton.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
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

// What a set's pictures are: PNG at 1x and 2x, or one SVG a state.
enum class SetPictures { Png, Svg };

// Why a set was not written: the file or name concerned and the reason.
struct WebSetRefusal
{
    QString file;
    QString reason;
    bool stopped = false; // a stop was asked for before every button was drawn

    QString line() const { return file.isEmpty() ? reason : file + QStringLiteral(": ") + reason; }
};

// What every class of a set starts with, so that a button named "Home"
// clashes with no ".home" of the page it is put on.
inline const QString defaultClassPrefix = QStringLiteral("qv-");

// Why a class prefix cannot be used, or nothing: it may be empty, but it
// cannot hold white space, which would split the class attribute.
std::optional<QString> classPrefixProblem(const QString& prefix);

// The page's view of each button, or why a name cannot be one: a name
// that leaves no file name or class, or two names that would share a file
// (letter case aside, as on the file systems that ignore it) or a class.
// Each class is classPrefix and the name's class.
std::variant<QList<WebButton>, WebSetRefusal> webButtons(const QList<NamedDesign>& designs,
                                                         const QString& classPrefix = defaultClassPrefix,
                                                         SetPictures pictures = SetPictures::Png);

// The same, one button at a time, for a set made as it is read: each name is
// refused as webButtons refuses it among the names added before. The prefix
// is taken as it is: classPrefixProblem judges it first.
class WebButtonNames
{
public:
    explicit WebButtonNames(const QString& classPrefix = defaultClassPrefix);

    std::variant<WebButton, WebSetRefusal> add(const NamedDesign& named);

private:
    QString m_classPrefix;                 // in normalization form C
    QHash<QString, QString> m_nameOfFile;  // case-folded file base -> name
    QHash<QString, QString> m_nameOfClass; // class -> name
};

// Every file name the set writes, pictures first, then buttons.css and
// buttons.html: what an overwrite question has to look for.
QStringList setFileNames(const QList<WebButton>& buttons);

// One file of a set, drawn and encoded: its name in the set's folder.
struct SetFile
{
    QString name;
    QByteArray bytes;
};

// Every file of the set, in the order of setFileNames: each button in every
// state at 1x and 2x as PNG, buttons.css and buttons.html; folder only names
// the file of a refusal. With threads > 1, that many buttons are drawn at
// once, so no two designs may share a QFont (copies share their engine's
// cache); the files are the same for any number. stopRequested, if given, is
// asked on the drawing threads before each button: once it says yes, no
// other button is started and what comes back is a refusal. drawn, if
// given, is told how many buttons are drawn after each, on the drawing
// threads but never two at once.
std::variant<QList<SetFile>, WebSetRefusal>
drawWebSet(const QList<NamedDesign>& designs, const QString& folder, int threads = 1,
           const std::function<bool()>& stopRequested = {}, const std::function<void(qsizetype)>& drawn = {},

           const QString& classPrefix = defaultClassPrefix, SetPictures pictures = SetPictures::Png);

} // namespace web
