// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/ButtonChoices.h"
#include "cli/Refusal.h"
#include "library/TemplateLibrary.h"
#include "picture/LoadedPicture.h"
#include "picture/PictureLoader.h"
#include "render/ButtonDesign.h"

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
// helper kept for the run. One thread.
class DesignSource
{
public:
    explicit DesignSource(QString applicationFolder);

    std::variant<render::ButtonDesign, Refusal> design(const ButtonChoices& choices);

    // The picture file a design would be drawn on, or why there is none.
    std::variant<QString, Refusal> backgroundFile(const ButtonChoices& choices) const;

private:
    const picture::LoadedPicture& loaded(const QString& path);
    const QImage& doubleSizeDrawing(const QString& stylePath, const QSize& styleSize);
    const QList<library::ButtonSet>& sets() const;
    const QStringList& styles(const QString& setFolder) const;

    QString m_applicationFolder;
    QString m_libraryRoot;
    picture::PictureLoader m_loader;
    QHash<QString, picture::LoadedPicture> m_pictures;
    QHash<QString, QImage> m_doubleSizeDrawings; // a null image for a style without one
    // The library as listed once: a batch asks for it on every row.
    mutable std::optional<QList<library::ButtonSet>> m_sets;
    mutable QHash<QString, QStringList> m_styles;
};

} // namespace cli
