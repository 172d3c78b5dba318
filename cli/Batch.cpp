// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/Batch.h"

#include "cli/BatchInput.h"
#include "cli/BatchRows.h"
#include "cli/CaptionWarnings.h"
#include "cli/InFlightRows.h"
#include "cli/InputFiles.h"
#include "cli/OutputFolder.h"
#include "cli/PoolWorkers.h"
#include "cli/RowWorker.h"
#include "cli/SameSizeRows.h"
#include "cli/StandardOutput.h"
#include "converter/ReplacedFiles.h"
#include "output/ButtonFiles.h"

#include <unistd.h>
#include <vector>

namespace cli {

namespace {

// Rows in flight per thread: enough to keep every thread busy, few enough
// that memory does not grow with the batch.
constexpr int rowsPerThread = 32;

// A row as read: its design, or why it has none. Designs are made on the
// reading thread, so each picture is read once.
BatchJob jobFor(std::variant<BatchRow, Refusal> read, const Invocation& run, DesignSource& source)
{
    BatchJob job;
    if (auto* refused = std::get_if<Refusal>(&read)) {
        job.refusal = *refused;
        return job;
    }
    const BatchRow& row = std::get<BatchRow>(read);
    job.base = row.base;
    job.where = QStringLiteral("%1:%2").arg(batchName(run.batch)).arg(row.line);
    auto design = source.design(row.choices);
    if (auto* refused = std::get_if<Refusal>(&design)) {
        job.refusal = Refusal{job.where, refused->line()};
    } else {
        job.design = std::move(std::get<render::ButtonDesign>(design));
    }
    return job;
}

} // namespace

int runBatch(const Invocation& run, DesignSource& source, Diagnostics& diagnostics,
             const Interruption& interruption)
{
    const std::optional<QByteArray> csv = readBatchInputOrSay(run.batch, interruption, diagnostics);
    if (!csv) {
        return 1;
    }
    if (const auto refused = prepareOutputFolder(run.outDir)) {
        diagnostics.say(refused->line());
        return 1;
    }
    BatchRows rows(*csv, batchName(run.batch), run.choices, run.outputs, run.outDir, run.extension);
    if (const auto& refused = rows.headerRefusal()) {
        diagnostics.say(refused->line());
        return 1;
    }

    std::optional<SameSizeRows> alike;
    if (run.sameSize) {
        alike.emplace(rows, source, interruption);
    }
    const auto nextRow = [&] { return alike ? alike->next() : rows.next(); };

    qint64 done = 0;
    bool anyRefused = false;
    // A row never taken (the batch was interrupted) is still said if it was
    // refused as read, but not counted as done.
    const auto report = [&](const BatchJob& job, bool handled = true) {
        if (job.refusal) {
            anyRefused = true;
            diagnostics.say(job.design ? Refusal{job.where, job.refusal->line()}.line()
                                       : job.refusal->line());
        } else {
            for (const QString& warning : job.warnings) {
                diagnostics.say(job.where + QStringLiteral(": ") + warning);
            }
        }
        if (handled) {
            diagnostics.progress(++done, rows.count());
        }
    };

    const int threads = run.threads();
    InFlightRows inFlight(static_cast<std::size_t>(threads) * rowsPerThread);
    // Outlives the workers: every file they replaced is let go before the
    // batch ends.
    conv32::ReplacedFiles replaced;
    {
        // The workers live for the whole batch, with what they keep: no
        // thread waits for the others between rows.
        const PoolWorkers workers(
            threads, [&] { writeRows(inFlight, run.extension, run.outputs, interruption, &replaced); });
        for (bool more = true; more && !interruption.requested();) {
            if (inFlight.full()) {
                const auto oldest = inFlight.waitForOldest();
                if (!oldest) {
                    break;
                }
                report(*oldest);
                continue;
            }
            auto next = nextRow();
            more = next.has_value();
            if (more) {
                inFlight.add(jobFor(std::move(*next), run, source));
            }
            while (const auto finished = inFlight.takeFinished()) {
                report(*finished);
            }
        }
        inFlight.close(interruption.requested());
    }
    while (const auto rest = inFlight.takeOldest()) {
        report(rest->job, rest->finished);
    }
    if (interruption.requested()) {
        diagnostics.say(QStringLiteral("%1: stopped after %2 of %3 buttons")
                            .arg(batchName(run.batch))
                            .arg(done)
                            .arg(rows.count()));
    }
    return anyRefused ? 1 : 0;
}

int runSingle(const Invocation& run, DesignSource& source, Diagnostics& diagnostics)
{
    const bool toStandardOutput = isStandardStream(run.output);
    if (toStandardOutput && ::isatty(STDOUT_FILENO) == 1) {
        diagnostics.say(QStringLiteral("standard output is a terminal: send it to a file or a pipe, "
                                       "or give -o FILE"));
        return 1;
    }
    auto design = source.design(run.choices);
    if (const auto* refused = std::get_if<Refusal>(&design)) {
        diagnostics.say(refused->line());
        return 1;
    }
    const render::ButtonDesign& made = std::get<render::ButtonDesign>(design);
    if (toStandardOutput) {
        const auto encoded = encodedButton(made, run.outputs.states.first(), run.outputs.scales.first(),
                                           run.outputs, QStringLiteral("standard output"));
        if (const auto* refused = std::get_if<Refusal>(&encoded)) {
            diagnostics.say(refused->line());
            return 1;
        }
        if (const auto failed = writeStandardOutput(std::get<std::string>(encoded))) {
            diagnostics.say(*failed);
            return 1;
        }
    } else {
        const QString base = run.output.left(run.output.size() - run.extension.size());
        InputFiles inputs;
        inputs.add(run.choices.background, QStringLiteral("the background picture"));
        if (const auto why = inputs.overwrittenBy(output::outputPaths(base, run.extension, run.outputs))) {
            diagnostics.say(*why);
            return 1;
        }
        if (const auto refused = output::writeButtonFiles(made, base, run.extension, run.outputs)) {
            diagnostics.say(refused->line());
            return 1;
        }
    }
    for (const QString& warning : CaptionWarnings().of(made)) {
        diagnostics.say(warning);
    }
    return 0;
}

} // namespace cli
