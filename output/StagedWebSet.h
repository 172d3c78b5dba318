// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "output/ButtonFiles.h"
#include "output/Refusal.h"
#include "web/WebButton.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace output {

// The file names of a button's pictures, in the order of web::setFileNames.
QStringList pictureNames(const web::WebButton& button);

// What a button of a set becomes: every state at both scales as PNG, or, given
// SVG options, every state as one SVG, sharp at any scale.
OutputSet webPictures(const std::optional<vector::SvgOptions>& svg = std::nullopt);

// A web set as it is drawn: each button's pictures, complete, in a hidden
// folder inside the set's folder, and the style sheet and the page written
// there piece by piece as the buttons come, so that a large set is never held
// in memory; once every picture is there, each file is moved into place.
// Gone, with whatever it holds, when the object goes, so that a set that is
// stopped or refused leaves the folder as it was.
class StagedWebSet
{
public:
    explicit StagedWebSet(const QString& folder);
    StagedWebSet(const StagedWebSet&) = delete;
    StagedWebSet& operator=(const StagedWebSet&) = delete;

    bool isValid() const { return m_staging.isValid(); }
    QString problem() const { return m_staging.errorString(); }
    // Where the pictures of a button are drawn: staged base + suffix + ".png".
    QString stagedBase(const web::WebButton& button) const;
    QString targetPath(const QString& name) const;
    QString targetOfStaged(const QString& stagedPath) const;
    // Why the set's file of that name could not replace what stands in the
    // folder, if it could not: asked before the set is drawn into place, so
    // that it stops the set before any file is touched.
    std::optional<Refusal> unreplaceable(const QString& name) const;

    // The style sheet and the page: begun, a button added, ended. False, with
    // the reason in textProblem, once one of them cannot be written.
    bool startTexts();
    bool addToTexts(const web::WebButton& button);
    bool endTexts();
    const std::optional<Refusal>& textProblem() const { return m_textProblem; }

    // Every staged picture of these buttons (by the base of their names) into
    // its place, on up to `threads` threads, then the files named in
    // `others`, in order, each atomically: a file is either as it was or
    // complete. On a failure the pictures after it in order are mostly left
    // staged (those other threads had begun are moved), `others` all are.
    std::optional<Refusal> moveIntoPlace(const QStringList& fileBases, const QStringList& others,
                                         int threads = 1) const;

private:
    std::optional<Refusal> moveOnThreads(const QStringList& names, int threads) const;
    std::optional<Refusal> move(const QString& name) const;
    bool open(QFile& file, const QString& name);
    bool append(QFile& file, const QString& text);
    bool close(QFile& file);
    bool failed(const QFile& file);

    QString m_folder;
    QTemporaryDir m_staging;
    QFile m_styleSheet;
    QFile m_page;
    QByteArray m_captionSelectors; // UTF-8: the part of the style sheet that waits for the end
    bool m_vector = false;         // the set's pictures are SVG files (as its buttons say)
    std::optional<Refusal> m_textProblem;
};

} // namespace output
