// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonState.h"

#include <QList>
#include <QSize>
#include <QString>
#include <iterator>

namespace web {

// What the style sheet and the page know of one button of a set.
struct WebButton
{
    QString name;         // as the user gave it
    QString className;    // as in the class attribute
    QString fileBase;     // its pictures are fileBase.png, fileBase@2x.png, fileBase-hover.png, ...
    QString caption;      // the caption lines as one line of text
    QString source;       // where its background came from, as render::ButtonDesign names it
    QSize size;           // in CSS pixels: the 1x picture's size
    int cornerRadius = 0; // in CSS pixels: the rounding of the picture's top left corner
    bool vector = false;  // its pictures are SVG files, one a state, sharp at every scale
};

// The scales every picture of a set is written at.
constexpr int webScales[] = {1, 2};

// The scales a button's pictures are written at: both as PNG, one as SVG.
inline QList<int> pictureScales(const WebButton& button)
{
    return button.vector ? QList<int>{1} : QList<int>(std::begin(webScales), std::end(webScales));
}

// The file name of one picture of a button: "home-hover@2x.png", or
// "home-hover.svg" for a vector set.
inline QString pictureFileName(const WebButton& button, render::ButtonState state, int scale)
{
    return button.vector ? render::stateFilePath(button.fileBase, QStringLiteral(".svg"), state, 1)
                         : render::stateFilePath(button.fileBase, QStringLiteral(".png"), state, scale);
}

} // namespace web
