// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Writes, into the folder given, each library style's button as SVG (caption
// as outlines and as text) beside renderButton's pictures of it at 1x, 2x and
// 4x, for svg_against_raster.py to hold the one to the other. Every style in
// its normal look; the first style of each set in its other states too.
// manifest.tsv names each button: name, width, height, font family drawn,
// style, the caption's box (x,y,width,height at 1x) and the icon's (empty
// without one). One style with a full-colour and with a symbolic icon, in
// every state, follows, then metafile pictures with their drawings, in every
// state.

#include "library/IconTheme.h"
#include "picture/PictureLoader.h"
#include "render/ButtonState.h"
#include "render/CaptionLayout.h"
#include "render/StyleFit.h"
#include "styles/StylePainter.h"
#include "styles/StyleTable.h"
#include "vector/ButtonSvg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The button's two SVGs, its pictures at 1x, 2x and 4x, and its line of
// the manifest.
// `entry` is the library style, or none for a picture; `kind` names the
// picture then.
bool writeButton(const QDir& folder, QTextStream& list, const QString& name,
                 const render::ButtonDesign& design, const styles::StyleSpec* entry,
                 render::ButtonState state, const QString& kind = {})
{
    for (const auto form : {vector::CaptionForm::Outlines, vector::CaptionForm::Text}) {
        auto svg = vector::buttonSvg(design, state, {form});
        if (const auto* refused = std::get_if<vector::SvgRefusal>(&svg)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(refused->reason));
            return false;
        }
        // A metafile is compared as the shapes of its drawing, never as its
        // pixels embedded.
        if (design.backgroundDrawing && std::get<QByteArray>(svg).contains("data:image/png")) {
            std::fprintf(stderr, "%s: the drawing went in as a picture\n", qPrintable(name));
            return false;
        }
        const QString suffix = form == vector::CaptionForm::Text ? QStringLiteral("-text") : QString();
        if (!writeFile(folder.filePath(name + suffix + QStringLiteral(".svg")), std::get<QByteArray>(svg))) {
            return false;
        }
    }
    for (const int scale : {1, 2, 4}) {
        // At 4x the style drawn at 4x, as at 2x its 2x drawing:
        // renderButton would otherwise enlarge the 1x picture.
        render::ButtonDesign atScale = design;
        if (scale == 4 && entry) {
            atScale.background2x =
                styles::paintStyle(*entry, {design.background.size(), design.style->tint, scale});
        }
        if (!render::renderButtonState(atScale, state, scale)
                 .save(folder.filePath(name + QStringLiteral("@%1x.png").arg(scale)))) {
            return false;
        }
    }
    render::CaptionLayout layout;
    const auto placed = layout.place(design, 1.0);
    const auto& line = placed.at(0);
    // The caption's box, its ink rows across the line's advance,
    // within the button.
    const QRect box =
        QRectF(line.origin.x(), line.inkRows.top, line.shaped->width, line.inkRows.bottom - line.inkRows.top)
            .toAlignedRect()
            .intersected(design.background.rect());
    list << name << '\t' << design.background.width() << '\t' << design.background.height() << '\t'
         << QFontInfo(layout.font().onTextDevice).family() << '\t'
         << (entry ? QStringLiteral("%1/%2").arg(QLatin1String(entry->set), QLatin1String(entry->name))
                   : kind)
         << '\t' << box.x() << ',' << box.y() << ',' << box.width() << ',' << box.height() << '\t';
    // The icon's box, where it has one, in the state's place.
    if (layout.placedIcon()) {
        const qreal moved = render::captionInState(design, state).offset;
        const QRect icon = layout.placedIcon()
                               ->translated(moved, moved)
                               .toAlignedRect()
                               .intersected(design.background.rect());
        list << icon.x() << ',' << icon.y() << ',' << icon.width() << ',' << icon.height();
    }
    list << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: write_svg_pairs FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QFile manifest(folder.filePath(QStringLiteral("manifest.tsv")));
    if (!manifest.open(QIODevice::WriteOnly)) {
        return 1;
    }
    QTextStream list(&manifest);
    QString lastSet;
    int index = 0;
    for (const styles::StyleSpec& entry : styles::styleTable()) {
        render::ButtonDesign design;
        design.style = render::LibraryStyle::own(entry);
        design.lines.at(0) = QStringLiteral("Shop");
        design = render::fittedDesign(design);
        const bool firstOfSet = lastSet != QLatin1String(entry.set);
        lastSet = QLatin1String(entry.set);
        for (const render::ButtonState state : render::buttonStates()) {
            if (state != render::ButtonState::Normal && !firstOfSet) {
                continue;
            }
            const QString name = QStringLiteral("b%1-%2").arg(index).arg(render::buttonStateName(state));
            if (!writeButton(folder, list, name, design, &entry, state)) {
                return 1;
            }
        }
        ++index;
    }
    const styles::StyleSpec& iconStyle =
        *styles::findStyle(QStringLiteral("Flat Modern"), QStringLiteral("Midnight"));
    for (const char* icon : {"document-save", "document-save-symbolic"}) {
        render::ButtonDesign design;
        design.style = render::LibraryStyle::own(iconStyle);
        design.lines.at(0) = QStringLiteral("Save");
        design.icon = library::IconTheme().icon(QString::fromLatin1(icon));
        if (!design.icon) {
            std::fprintf(stderr, "no icon %s\n", icon);
            return 1;
        }
        design = render::fittedDesign(design);
        for (const render::ButtonState state : render::buttonStates()) {
            const QString name =
                QStringLiteral("%1-%2").arg(QLatin1String(icon), render::buttonStateName(state));
            if (!writeButton(folder, list, name, design, &iconStyle, state)) {
                return 1;
            }
        }
    }
    // Metafile pictures that fit a button, their drawings as shapes.
    picture::PictureLoader loader;
    for (const char* file : {"emf/test-007.emf", "emf/test-012.emf", "wmf/formula1.wmf"}) {
        const QString path =
            qEnvironmentVariable("QUORVELLE_TESTDATA") + QLatin1Char('/') + QLatin1String(file);
        const picture::LoadedPicture loaded = loader.load(path);
        if (!loaded.ok() || !loaded.drawing) {
            std::fprintf(stderr, "%s: no drawing: %s\n", file, qPrintable(loaded.error));
            return 1;
        }
        render::ButtonDesign design;
        design.background = loaded.image;
        design.backgroundDrawing = loaded.drawing;
        design.lines.at(0) = QStringLiteral("Go");
        const QString stem = QFileInfo(QLatin1String(file)).completeBaseName();
        for (const render::ButtonState state : render::buttonStates()) {
            const QString name = QStringLiteral("%1-%2").arg(stem, render::buttonStateName(state));
            if (!writeButton(folder, list, name, design, nullptr, state,
                             QStringLiteral("metafile/") + QLatin1String(file))) {
                return 1;
            }
        }
    }
    return 0;
}
