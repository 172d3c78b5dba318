// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/WebSetRun.h"

#include "cli/BatchInput.h"
#include "cli/BatchRows.h"
#include "cli/CaptionWarnings.h"
#include "cli/InFlightRows.h"
#include "cli/OutputFolder.h"
#include "cli/PoolWorkers.h"
#include "cli/RowWorker.h"
#include "cli/SameSizeRows.h"
#include "output/ButtonFiles.h"
#include "output/StagedWebSet.h"
#include "web/SetPage.h"
#include "web/WebSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

namespace cli {

namespace {

// Rows in flight per thread: enough to keep every thread busy, few enough
// that memory does not grow with the set.
constexpr int rowsPerThread = 8;

// What is said of the rows, in their order, once the set is written or not:
// the same lines as a batch of the same rows says.
struct RowNote
{
    QString line;
    bool warning = false;
};

} // namespace

int runWebSet(const Invocation& run, DesignSource& source, Diagnostics& diagnostics,
              const Interruption& interruption)
{
    if (const auto refused = prepareOutputFolder(run.webDir)) {
        diagnostics.say(refused->line());
        return 1;
    }
    std::optional<BatchRows> rows;
    QByteArray csv;
    if (run.command == Invocation::Command::Batch) {
        auto input = readBatchInputOrSay(run.batch, interruption, diagnostics);
        if (!input) {
            return 1;
        }
        csv = std::move(*input);
        rows.emplace(csv, batchName(run.batch), run.choices, run.outputs, run.webDir, run.extension);
        if (const auto& refused = rows->headerRefusal()) {
            diagnostics.say(refused->line());
            return 1;
        }
    }
    // The one size of --same-size is known once every row is read: a first
    // pass reads them all and keeps their choices (not their pictures), and
    // the set is then streamed from those.
    std::optional<SameSizeRows> alike;
    if (rows && run.sameSize) {
        alike.emplace(*rows, source, interruption);
    }
    output::StagedWebSet staged(run.webDir);
    if (!staged.isValid()) {
        diagnostics.say(Refusal{run.webDir, staged.problem()}.line());
        return 1;
    }
    if (!staged.startTexts()) {
        diagnostics.say(staged.textProblem()->line());
        return 1;
    }

    QList<RowNote> notes;
    bool anyRefused = false;
    // Why the set as a whole is not written: a name it cannot take, a file
    // it cannot replace, a button that could not be drawn.
    std::optional<Refusal> setRefused;
    web::WebButtonNames names(run.classPrefix);
    // The buttons of the set, by the base of their pictures' names, in order.
    QStringList fileBases;
    // A job with a place in the set (a base) that comes back refused could not
    // be drawn, which stops the set; one without was refused as it was read.
    qint64 done = 0;
    const qint64 total = rows ? rows->count() : 1;
    const auto report = [&](const BatchJob& job) {
        diagnostics.progress(++done, total);
        if (job.refusal && job.base.isEmpty()) {
            notes.append({job.refusal->line(), false});
            anyRefused = true;
        } else if (job.refusal) {
            if (!setRefused) {
                setRefused = Refusal{staged.targetOfStaged(job.refusal->file), job.refusal->reason};
            }
        } else {
            for (const QString& warning : job.warnings) {
                notes.append(
                    {job.where.isEmpty() ? warning : job.where + QStringLiteral(": ") + warning, true});
            }
        }
    };
    // A row's design, made on this thread so that each picture is read once,
    // and given its place in the set; a job without a design only says why.
    const auto jobFor = [&](const QString& name, std::variant<render::ButtonDesign, Refusal> design,
                            const QString& where) {
        BatchJob job;
        job.where = where;
        if (auto* refused = std::get_if<Refusal>(&design)) {
            job.refusal = Refusal{where, refused->line()};
            return job;
        }
        auto made = std::get<render::ButtonDesign>(std::move(design));
        if (setRefused) {
            return job; // nothing more is drawn: only refused rows are still said
        }
        auto button = names.add({name, made});
        if (const auto* refused = std::get_if<web::WebSetRefusal>(&button)) {
            setRefused = Refusal{refused->file, refused->reason};
            return job;
        }
        web::WebButton& accepted = std::get<web::WebButton>(button);
        accepted.vector = run.outputs.svg.has_value();
        for (const QString& picture : output::pictureNames(accepted)) {
            if (const auto refused = staged.unreplaceable(picture)) {
                setRefused = refused;
                return job;
            }
        }
        if (!staged.addToTexts(accepted)) {
            setRefused = staged.textProblem();
            return job;
        }
        fileBases.append(accepted.fileBase);
        job.base = staged.stagedBase(accepted);
        job.design = std::move(made);
        return job;
    };

    const int threads = run.threads();
    const output::OutputSet outputs = output::webPictures(run.outputs.svg);
    InFlightRows inFlight(static_cast<std::size_t>(threads) * rowsPerThread);
    {
        const PoolWorkers workers(threads,
                                  [&] { writeRows(inFlight, run.extension, outputs, interruption); });
        const auto add = [&](BatchJob job) {
            while (inFlight.full()) {
                const auto oldest = inFlight.waitForOldest();
                if (!oldest) {
                    return;
                }
                report(*oldest);
            }
            inFlight.add(std::move(job));
            while (const auto finished = inFlight.takeFinished()) {
                report(*finished);
            }
        };
        if (rows) {
            while (!interruption.requested()) {
                auto next = alike ? alike->next() : rows->next();
                if (!next) {
                    break;
                }
                if (const auto* refused = std::get_if<Refusal>(&*next)) {
                    BatchJob job;
                    job.refusal = *refused;
                    add(std::move(job));
                    continue;
                }
                const BatchRow& row = std::get<BatchRow>(*next);
                add(jobFor(row.name, source.design(row.choices),
                           QStringLiteral("%1:%2").arg(batchName(run.batch)).arg(row.line)));
            }
        } else {
            auto design = source.design(run.choices);
            if (const auto* refused = std::get_if<Refusal>(&design)) {
                diagnostics.say(refused->line());
                return 1;
            }
            const QString name = web::singleButtonName(std::get<render::ButtonDesign>(design));
            add(jobFor(name, std::move(design), QString()));
        }
        inFlight.close(interruption.requested());
    }
    while (const auto rest = inFlight.takeOldest()) {
        report(rest->job);
    }

    const auto sayNotes = [&](bool written) {
        for (const RowNote& note : notes) {
            if (written || !note.warning) {
                diagnostics.say(note.line);
            }
        }
    };
    // A stop asked for once every button is drawn no longer stops the set:
    // it is written to its end, so that its pictures and page belong together.
    if (interruption.requested()) {
        sayNotes(false);
        diagnostics.say(Refusal{run.webDir, QStringLiteral("stopped before any file was written")}.line());
        return 1;
    }
    if (!setRefused && fileBases.isEmpty()) {
        sayNotes(false);
        diagnostics.say(Refusal{batchName(run.batch), QStringLiteral("no button to write")}.line());
        return 1;
    }
    // The style sheet and the page last, once every picture is in place.
    const QStringList pages{web::styleSheetFileName, web::pageFileName};
    if (!setRefused) {
        for (const QString& page : pages) {
            if (const auto refused = staged.unreplaceable(page)) {
                setRefused = refused;
                break;
            }
        }
    }
    if (!setRefused && !staged.endTexts()) {
        setRefused = staged.textProblem();
    }
    if (!setRefused) {
        setRefused = staged.moveIntoPlace(fileBases, pages, threads);
    }
    sayNotes(!setRefused);
    if (setRefused) {
        diagnostics.say(setRefused->line());
        return 1;
    }
    return anyRefused ? 1 : 0;
}

} // namespace cli
