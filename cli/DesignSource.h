// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/ButtonChoices.h"
#include "cli/Refusal.h"
#include "library/IconFiles.h"
#include "library/IconTheme.h"
#include "library/TemplateLibrary.h"
#include "picture/LoadedPicture.h"
#include "picture/PictureLoader.h"
#include "render/ButtonDesign.h"
#include "render/StyleFit.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace cli {

// Turns choices into designs: finds the style in the template library (the
// shipped sets, then the user's own) or
// opens the picture from disk, through the wizard's own loader and with its
// limits, with a library style's own 2x drawing where it has one. Each file is read, and each folder listed,
// once however many buttons use it; the metafiles among them are drawn by one
// helper kept for the run; an icon is found or read once, too. One thread.
class DesignSource
{
public:
    // Without doubleSize, a library style comes without its 2x drawing: for
    // a run that writes scale 1 alone.
    explicit DesignSource(QString applicationFolder, bool doubleSize = true);

    std::variant<render::ButtonDesign, Refusal> design(const ButtonChoices& choices);

    // The picture file a design would be drawn on, or why there is none.
    std::variant<QString, Refusal> backgroundFile(const ButtonChoices& choices) const;

private:
    const picture::LoadedPicture& loaded(const QString& path);
    const library::IconOrRefusal& icon(const QString& nameOrFile);
    const QImage& doubleSizeDrawing(const QString& stylePath, const QSize& styleSize);
    const QList<library::ButtonSet>& sets() const;
    const QStringList& styles(const QString& setFolder) const;

    QString m_applicationFolder;
    QString m_libraryRoot;
    render::DoubleSize m_doubleSize;
    render::StyleDrawings m_drawings;
    picture::PictureLoader m_loader;
    QHash<QString, picture::LoadedPicture> m_pictures;
    QHash<QString, QImage> m_doubleSizeDrawings; // a null image for a style without one
    library::IconTheme m_iconTheme;
    QHash<QString, library::IconOrRefusal> m_icons;
    // The library as listed once: a batch asks for it on every row.
    mutable std::optional<QList<library::ButtonSet>> m_sets;
    mutable QHash<QString, QStringList> m_styles;
};

} // namespace cli
