// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QColor>
#include <QSize>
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
    // A library style's size and colour; unset keeps its own. A picture
    // background takes neither, nor "grow": it is never resized.
    std::optional<QSize> buttonSize;
    std::optional<QColor> tint;
    render::Fit fit = render::Fit::None;
    // An icon beside the caption: a name of the icon theme or a file; empty
    // for none. Its size in pixels, 0 following the caption font.
    QString icon;
    render::IconPosition iconPosition = render::IconPosition::Before;
    int iconSize = 0;

    // Whether any choice above asks to resize or recolour the background.
    bool reshapesBackground() const { return buttonSize || tint || fit == render::Fit::Grow; }
};

// The settings a choice can be given by name, from an option or a batch
// column: "set", "style", "background", "align", "font", "size" (font points,
// or the button's WIDTHxHEIGHT in pixels), "width", "height", "tint", "fit",
// "bold", "italic", "underline", "strikeout", "color" (a color or "auto"),
// "icon" (empty for none), "icon-position", "icon-size".
// An empty width, height or tint keeps the style's own. Returns why a value is refused,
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
std::optional<render::Fit> fitFromText(const QString& text);
std::optional<QSize> buttonSizeFromText(const QString& text);
std::optional<render::IconPosition> iconPositionFromText(const QString& text);

// An icon's size in pixels at 1x, given: from a tiny glyph to a large picture.
inline constexpr int smallestIconSize = 4;
inline constexpr int largestIconSize = 256;

} // namespace cli
