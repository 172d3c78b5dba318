// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// An SVG file from outside is read as the metafiles are, by a helper program
// bounded in time and memory, never by the wizard or quorvelle-render: the
// helper draws it and writes the drawing again as plain SVG (paths, fills,
// strokes, gradients and text only), which the programs then draw at any
// size and scale. A file the helper cannot draw, crashes on or takes too
// long over is refused.
namespace picture {

inline constexpr const char* svgHelperName = "quorvelle-svg";

// The plain drawing may be at most this large; a larger one is an SVG too
// complex for an icon (a theme's icon, drawn again, takes a few kilobytes),
// which would cost every button that shows it the time to read it.
inline constexpr qint64 maxRedrawnSvgBytes = 512 * 1024;
// The helper draws the plain drawing once at this side in pixels, beyond
// any icon's size at any scale, so that one too slow to draw is refused
// there and never reaches the program.
inline constexpr int trialDrawingSide = 1024;
// The side, in user units, of the box the helper draws into.
inline constexpr int redrawnSvgSide = 256;

// The helper beside the running executable.
QString svgHelperPath();

// True when the bytes begin as an SVG document (XML whose first element is
// svg), however they are named.
bool looksLikeSvg(const QByteArray& bytes);

struct RedrawnSvg
{
    QByteArray svg; // empty when refused
    QString error;
    bool tooLarge = false;
    bool ok() const { return !svg.isEmpty(); }
};

// The file drawn again by the helper.
RedrawnSvg redrawnSvg(const QByteArray& file, const QString& program = svgHelperPath());

} // namespace picture
