// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/ButtonState.h"
#include "render/CaptionLayout.h"
#include "vector/CaptionSvg.h"
#include "vector/SvgPictureCache.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <variant>

// The button as an SVG file, from the same design and painters as its
// pictures: a library style's shapes and gradients as SVG shapes and
// gradients (its grain and textures embedded once as PNG), a picture
// background embedded as PNG, the caption as text at the places the caption
// layout gives, or as outlines; the caption also as the file's title. No
// widgets, and nothing outside the file is referred to.
namespace vector {

// The extension and media type of the files.
inline const QString svgExtension = QStringLiteral(".svg");

struct SvgOptions
{
    CaptionForm caption = CaptionForm::Text;
    // How finely a library style's grain and textures are embedded, in
    // pixels a button pixel: 2 keeps them sharp on high-density screens.
    int surfaceScale = 2;
    // Shared by every copy of these options: the files of one run draw and
    // encode each surface and picture once.
    std::shared_ptr<SvgPictureCache> pictures = std::make_shared<SvgPictureCache>();
};

// Why a design cannot be written as SVG faithfully.
struct SvgRefusal
{
    QString reason;
};

// The design (as fittedDesign gives it) in a state.
std::variant<QByteArray, SvgRefusal> buttonSvg(const render::ButtonDesign& design,
                                               render::ButtonState state = render::ButtonState::Normal,
                                               const SvgOptions& options = {});
// The same, the caption and icon laid out by layout, which keeps the font
// and lines it shaped for its next caller (one thread's).
std::variant<QByteArray, SvgRefusal> buttonSvg(const render::ButtonDesign& design, render::ButtonState state,
                                               const SvgOptions& options, render::CaptionLayout& layout);

} // namespace vector
