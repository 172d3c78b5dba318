// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "output/WebSetFiles.h"

#include "output/ButtonFiles.h"
#include "output/StagedWebSet.h"
#include "web/SetPage.h"

#include <QFileInfo>

namespace output {

namespace {

web::WebSetRefusal asSetRefusal(const Refusal& refused)
{
    return {refused.file, refused.reason};
}

} // namespace

std::optional<web::WebSetRefusal> writeWebSet(const QList<web::NamedDesign>& designs, const QString& folder,
                                              const QString& classPrefix, web::SetPictures pictures)
{
    const bool asSvg = pictures == web::SetPictures::Svg;
    const OutputSet outputs = webPictures(asSvg ? std::optional(vector::SvgOptions{}) : std::nullopt);
    const QString extension = asSvg ? vector::svgExtension : QStringLiteral(".png");
    if (const auto problem = web::classPrefixProblem(classPrefix)) {
        return web::WebSetRefusal{classPrefix, *problem};
    }
    if (!QFileInfo(folder).isDir()) {
        return web::WebSetRefusal{folder, QStringLiteral("target folder not found")};
    }
    StagedWebSet staged(folder);
    if (!staged.isValid()) {
        return web::WebSetRefusal{folder, staged.problem()};
    }
    if (!staged.startTexts()) {
        return asSetRefusal(*staged.textProblem());
    }
    web::WebButtonNames names(classPrefix);
    QStringList fileBases;
    for (const web::NamedDesign& named : designs) {
        auto made = names.add(named);
        if (auto* refused = std::get_if<web::WebSetRefusal>(&made)) {
            return std::move(*refused);
        }
        web::WebButton& button = std::get<web::WebButton>(made);
        button.vector = asSvg;
        for (const QString& picture : pictureNames(button)) {
            if (const auto refused = staged.unreplaceable(picture)) {
                return asSetRefusal(*refused);
            }
        }
        if (!staged.addToTexts(button)) {
            return asSetRefusal(*staged.textProblem());
        }
        if (const auto refused =
                writeButtonFiles(named.design, staged.stagedBase(button), extension, outputs)) {
            return web::WebSetRefusal{staged.targetOfStaged(refused->file), refused->reason};
        }
        fileBases.append(button.fileBase);
    }
    const QStringList pages{web::styleSheetFileName, web::pageFileName};
    for (const QString& page : pages) {
        if (const auto refused = staged.unreplaceable(page)) {
            return asSetRefusal(*refused);
        }
    }
    if (!staged.endTexts()) {
        return asSetRefusal(*staged.textProblem());
    }
    if (const auto refused = staged.moveIntoPlace(fileBases, pages)) {
        return asSetRefusal(*refused);
    }
    return std::nullopt;
}

} // namespace output
