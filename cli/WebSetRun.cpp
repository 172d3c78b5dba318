// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/WebSetRun.h"

#include "cli/BatchInput.h"
#include "cli/BatchRows.h"
#include "cli/CaptionWarnings.h"
#include "cli/OutputFolder.h"
#include "converter/AtomicReplace.h"
#include "converter/Failure.h"
#include "converter/TargetFile.h"
#include "web/WebSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>

namespace cli {

namespace {

// A line said of one row; a warning is said only if the set was written.
struct RowNote
{
    QString line;
    bool warning = false;
};

// Writes the drawn set through the converter's atomic replace, as a batch
// writes its buttons: with no sync per file, so that a drawn set is written
// in moments, and an interruption, which waits for it, never waits long.
// Every target is looked at first, so that one that cannot be replaced stops
// the set before any file is touched.
std::optional<Refusal> writeSetFiles(const QList<web::SetFile>& files, const QString& folder)
{
    const QDir target(folder);
    const auto pathOf = [&](const web::SetFile& file) {
        return QFile::encodeName(target.filePath(file.name)).toStdString();
    };
    for (const web::SetFile& file : files) {
        try {
            conv32::replaceableTarget(conv32::resolveTarget(pathOf(file)));
        } catch (const conv32::Failure& failure) {
            return Refusal{target.filePath(file.name), QString::fromStdString(failure.what())};
        }
    }
    for (const web::SetFile& file : files) {
        try {
            conv32::replaceFileAtomically(pathOf(file),
                                          std::string_view(file.bytes.constData(), file.bytes.size()));
        } catch (const conv32::Failure& failure) {
            return Refusal{target.filePath(file.name), QString::fromStdString(failure.what())};
        }
    }
    return std::nullopt;
}

} // namespace

int runWebSet(const Invocation& run, DesignSource& source, Diagnostics& diagnostics,
              const Interruption& interruption)
{
    if (const auto refused = prepareOutputFolder(run.webDir)) {
        diagnostics.say(refused->line());
        return 1;
    }
    QList<web::NamedDesign> designs;
    // What is said of the buttons, in their order, once the set is written
    // or not: the same lines as a batch of the same rows says.
    QList<RowNote> notes;
    CaptionWarnings warnings;
    bool anyRefused = false;
    const auto take = [&](const QString& name, render::ButtonDesign design, const QString& where) {
        for (const QString& warning : warnings.of(design)) {
            notes.append({where.isEmpty() ? warning : where + QStringLiteral(": ") + warning, true});
        }
        designs.append({name, std::move(design)});
    };
    if (run.command == Invocation::Command::Batch) {
        const std::optional<QByteArray> csv = readBatchInputOrSay(run.batch, interruption, diagnostics);
        if (!csv) {
            return 1;
        }
        BatchRows rows(*csv, batchName(run.batch), run.choices, run.outputs, run.webDir, run.extension);
        if (const auto& refused = rows.headerRefusal()) {
            diagnostics.say(refused->line());
            return 1;
        }
        while (!interruption.requested()) {
            auto next = rows.next();
            if (!next) {
                break;
            }
            if (const auto* refused = std::get_if<Refusal>(&*next)) {
                notes.append({refused->line(), false});
                anyRefused = true;
                continue;
            }
            const BatchRow& row = std::get<BatchRow>(*next);
            const QString where = QStringLiteral("%1:%2").arg(batchName(run.batch)).arg(row.line);
            auto design = source.design(row.choices);
            if (const auto* refused = std::get_if<Refusal>(&design)) {
                notes.append({Refusal{where, refused->line()}.line(), false});
                anyRefused = true;
                continue;
            }
            take(row.name, std::get<render::ButtonDesign>(std::move(design)), where);
        }
    } else {
        auto design = source.design(run.choices);
        if (const auto* refused = std::get_if<Refusal>(&design)) {
            diagnostics.say(refused->line());
            return 1;
        }
        auto& single = std::get<render::ButtonDesign>(design);
        const QString name = web::singleButtonName(single);
        take(name, std::move(single), QString());
    }
    const auto sayNotes = [&](bool written) {
        for (const RowNote& note : notes) {
            if (written || !note.warning) {
                diagnostics.say(note.line);
            }
        }
    };
    const auto stoppedBeforeWriting = [&] {
        sayNotes(false);
        diagnostics.say(Refusal{run.webDir, QStringLiteral("stopped before any file was written")}.line());
        return 1;
    };
    if (designs.isEmpty()) {
        if (interruption.requested()) {
            return stoppedBeforeWriting();
        }
        sayNotes(false);
        diagnostics.say(Refusal{batchName(run.batch), QStringLiteral("no button to write")}.line());
        return 1;
    }
    // DesignSource gives each design a font of its own. A stop asked for once
    // every button is drawn no longer stops the set: it is written to its end.
    const auto drawn = web::drawWebSet(
        designs, run.webDir, run.threads(), [&] { return interruption.requested(); },
        [&](qsizetype drawnSoFar) { diagnostics.progress(drawnSoFar, designs.size()); }, run.classPrefix);
    const auto* notDrawn = std::get_if<web::WebSetRefusal>(&drawn);
    if (notDrawn && notDrawn->stopped) {
        return stoppedBeforeWriting();
    }
    std::optional<Refusal> refused;
    if (notDrawn) {
        refused = Refusal{notDrawn->file, notDrawn->reason};
    } else {
        refused = writeSetFiles(std::get<QList<web::SetFile>>(drawn), run.webDir);
    }
    sayNotes(!refused);
    if (refused) {
        diagnostics.say(refused->line());
        return 1;
    }
    return anyRefused ? 1 : 0;
}

} // namespace cli
