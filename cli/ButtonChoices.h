// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

// What the command line (and a batch row on top of it) asks of one button,
// before any file is read. Every field starts as the wizard starts.
struct ButtonChoices
{
    QString set;        // empty: the library's first set
    QString style;      // empty: the set's first style
    QString background; // a picture file instead of set and style
    QStringList lines{QStringLiteral("Line 1")};
    render::Alignment alignment = render::Alignment::Center;
    QFont font = render::ButtonDesign::defaultCaptionFont();
    QColor color = Qt::black;
    // "auto": black or white, whichever reads better on the background; the
    // color is chosen once the background is known.
    bool autoColor = false;
};

// The settings a choice can be given by name, from an option or a batch
// column: "set", "style", "background", "align", "font", "size", "bold",
// "italic", "underline", "strikeout", "color" (a color or "auto"). Returns why a value is refused,
// or an empty string once it is applied. Switch values are yes/no, true/false,
// on/off or 1/0.
QString applyChoice(ButtonChoices& choices, const QString& name, const QString& value);

// True for the names applyChoice knows.
bool isChoiceName(const QString& name);

// Values read the same way wherever they come from.
std::optional<render::Alignment> alignmentFromText(const QString& text);
std::optional<QColor> colorFromText(const QString& text);
std::optional<qreal> pointSizeFromText(const QString& text);
std::optional<bool> switchFromText(const QString& text);

} // namespace cli
