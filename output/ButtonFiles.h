// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "converter/TargetFormat.h"
#include "output/Refusal.h"
#include "render/ButtonDesign.h"
#include "render/ButtonState.h"
#include "render/CaptionLayout.h"
#include "vector/ButtonSvg.h"

#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <variant>

namespace conv32 {
class ReplacedFiles;
}

namespace output {

// The files one button becomes: which states and scales, in which format.
struct OutputSet
{
    QList<render::ButtonState> states{render::ButtonState::Normal};
    QList<int> scales{1};
    conv32::TargetFormat format;
    // Set for SVG files, written by the core instead of the converter: one
    // file a state, sharp at any scale.
    std::optional<vector::SvgOptions> svg;
};

// The paths the files of a button at base + extension go to, in the order
// they are written.
QStringList outputPaths(const QString& base, const QString& extension, const OutputSet& outputs);

// One state at one scale in the outputs' format: a bitmap encoded exactly as
// the converter encodes the wizard's, or an SVG; path names it in a refusal.
// The caption is laid out by layout where given, which keeps each line's
// shape for the next button (see render::CaptionLayout).
std::variant<std::string, Refusal> encodedButton(const render::ButtonDesign& design,
                                                 render::ButtonState state, int scale,
                                                 const OutputSet& outputs, const QString& path,
                                                 render::CaptionLayout* layout = nullptr);

// Renders the button in every state and scale, encodes each image exactly as
// the converter encodes the wizard's bitmap, and only once all are encoded
// writes each file atomically: a target is either untouched or complete.
// Safe to call from several threads at once for different designs. Files
// replaced are let go through `replaced` where given (see conv32::ReplacedFiles).
std::optional<Refusal> writeButtonFiles(const render::ButtonDesign& design, const QString& base,
                                        const QString& extension, const OutputSet& outputs,
                                        render::CaptionLayout* layout = nullptr,
                                        conv32::ReplacedFiles* replaced = nullptr);

} // namespace output
