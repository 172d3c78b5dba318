// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionLayout.h"
#include "styles/StylePainter.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace render {

// The looks of one button on a page: as designed, under the pointer, held
// down, and unavailable.
enum class ButtonState { Normal, Hover, Pressed, Disabled };

// Every state, in the order above.
std::span<const ButtonState> buttonStates();

// "normal", "hover", "pressed", "disabled": the names files and options use.
QString buttonStateName(ButtonState state);
std::optional<ButtonState> buttonStateFromName(const QString& name);

// What marks one file of a button in its name: "-hover", "-pressed" or
// "-disabled" for a state other than normal, then "@2x" or "@3x" for a scale
// other than 1 ("-hover@2x"); empty for the normal state at scale 1.
QString stateFileSuffix(ButtonState state, int scale);

// Where one file of a button goes: the base path, its state file suffix,
// then the extension as given ("home-hover@2x.png").
QString stateFilePath(const QString& base, const QString& extension, ButtonState state, int scale);

// One file of a button: where it goes and the state and scale it shows.
struct StateFile
{
    QString path;
    ButtonState state = ButtonState::Normal;
    int scale = 1;
};

// Every file of a button at base + extension, each state at each scale, in
// the order they are written: state by state as given, each at the scales in
// their order.
QList<StateFile> stateFiles(const QString& base, const QString& extension, const QList<ButtonState>& states,
                            const QList<int>& scales);

// The button in one state. Normal is exactly renderButton's image. The others
// change only the background's shade and the caption's place or strength, so
// a caption that reads on the normal button reads on all four:
// - Hover: the background a little lighter (less so under a light caption);
//   the caption as designed.
// - Pressed: the background a little darker; the caption one pixel down and
//   to the right, as if pushed in.
// - Disabled: the background without colour and a little lighter; the
//   caption grey and half faded.
// Transparency of the background is kept in every state. A library style's
// background in the other states is drawn by the style's own painter instead
// of shaded (see styles::StyleState), the caption placed as above; under a
// light caption its hover darkens the body, so the change still shows.
QImage renderButtonState(const ButtonDesign& design, ButtonState state, qreal scale = 1.0);
// The same pixels, the normal and hover caption laid out by `layout`, which
// keeps each line's shape from one button to the next (one a thread).
QImage renderButtonState(const ButtonDesign& design, ButtonState state, qreal scale, CaptionLayout& layout);

// The pieces of a state, for a writer that draws the button another way (a
// vector file): what renderButtonState does to the caption, ...
struct CaptionLook
{
    qreal offset = 0; // right and down, in the button's pixels at scale 1
    QColor color;
    qreal opacity = 1;
};
CaptionLook captionInState(const ButtonDesign& design, ButtonState state);
// ... to a picture background (shaded; the design as it is for a library
// style, whose painter draws its states) ...
ButtonDesign pictureInState(const ButtonDesign& design, ButtonState state);
// ... the shade itself, for a picture drawn another way (empty for Normal):
// each colour changed, its straight alpha kept ...
std::function<QRgb(QRgb)> pictureShade(const ButtonDesign& design, ButtonState state);
// ... and which look a library style's painter is asked for.
styles::StyleState styleStateOf(ButtonState state);
// Whether the caption counts as light, which turns a style's hover darker.
bool isLightCaption(const ButtonDesign& design);

} // namespace render
