// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "output/ButtonFiles.h"

#include "converter/AtomicReplace.h"
#include "converter/Encoding.h"
#include "converter/Failure.h"
#include "output/BitmapHandoff.h"
#include "render/ButtonState.h"

#include <QFile>
#include <string>
#include <vector>

namespace output {

QStringList outputPaths(const QString& base, const QString& extension, const OutputSet& outputs)
{
    QStringList paths;
    for (const render::StateFile& file :
         render::stateFiles(base, extension, outputs.states, outputs.scales)) {
        paths.append(file.path);
    }
    return paths;
}

std::variant<std::string, Refusal> encodedButton(const render::ButtonDesign& design,
                                                 render::ButtonState state, int scale,
                                                 const OutputSet& outputs, const QString& path,
                                                 render::CaptionLayout* layout)
{
    render::CaptionLayout own;
    render::CaptionLayout& laidOut = layout ? *layout : own;
    if (outputs.svg) {
        auto svg = vector::buttonSvg(design, state, *outputs.svg, laidOut);
        if (const auto* refused = std::get_if<vector::SvgRefusal>(&svg)) {
            return Refusal{path, refused->reason};
        }
        return std::get<QByteArray>(svg).toStdString();
    }
    // The wizard's bitmap as the converter would read it from its file,
    // handed over in memory: the same bytes come out, sooner.
    const BitmapHandoff bitmap(render::renderButtonState(design, state, scale, laidOut));
    if (bitmap.isNull()) {
        return Refusal{path, QStringLiteral("the button could not be drawn")};
    }
    try {
        return conv32::encodePixels(bitmap.pixels(), outputs.format);
    } catch (const conv32::Failure& failure) {
        return Refusal{path, QString::fromStdString(failure.what())};
    }
}

std::optional<Refusal> writeButtonFiles(const render::ButtonDesign& design, const QString& base,
                                        const QString& extension, const OutputSet& outputs,
                                        render::CaptionLayout* layout, conv32::ReplacedFiles* replaced)
{
    struct Encoded
    {
        QString path;
        std::string bytes;
    };
    std::vector<Encoded> files;
    for (const render::StateFile& file :
         render::stateFiles(base, extension, outputs.states, outputs.scales)) {
        auto encoded = encodedButton(design, file.state, file.scale, outputs, file.path, layout);
        if (auto* refused = std::get_if<Refusal>(&encoded)) {
            return *refused;
        }
        files.push_back({file.path, std::get<std::string>(std::move(encoded))});
    }
    for (const Encoded& file : files) {
        try {
            conv32::replaceFileAtomically(QFile::encodeName(file.path).toStdString(), file.bytes, replaced);
        } catch (const conv32::Failure& failure) {
            return Refusal{file.path, QString::fromStdString(failure.what())};
        }
    }
    return std::nullopt;
}

} // namespace output
