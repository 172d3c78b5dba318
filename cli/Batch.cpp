// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/Batch.h"

#include "cli/BatchRows.h"
#include "cli/ButtonFiles.h"
#include "render/CaptionContrast.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

namespace cli {

namespace {

// Rows taken at a time per thread: enough to keep every thread busy, few
// enough that memory does not grow with the batch.
constexpr int rowsPerThread = 32;

struct Job
{
    std::optional<render::ButtonDesign> design;
    QString base;
    QString where; // "buttons.csv:3"
    std::optional<Refusal> refusal;
    std::optional<QString> warning;
};

// The wizard's own warning when a drawn line is hard to read on the
// background; the button is written all the same. The checker keeps the
// background it measured, and each line, for the next button.
std::optional<QString> contrastWarning(const render::ButtonDesign& design, render::ContrastChecker& checker)
{
    const std::optional<double> worst = render::hardestToRead(checker.captionContrast(design));
    if (!worst) {
        return std::nullopt;
    }
    return render::hardToReadWarning(*worst);
}

// Runs every job that has a design on `threads` threads; each job is done by
// exactly one of them and touches nothing of the others.
void writeAll(std::vector<Job>& jobs, const Invocation& run, int threads, const Interruption& interruption)
{
    std::atomic<std::size_t> nextJob{0};
    const auto work = [&] {
        // One per thread: what it keeps is exact, so warnings do not depend
        // on which thread measured which row.
        render::ContrastChecker contrast;
        for (std::size_t at = nextJob++; at < jobs.size() && !interruption.requested(); at = nextJob++) {
            Job& job = jobs[at];
            if (job.design) {
                job.refusal = writeButtonFiles(*job.design, job.base, run.extension, run.outputs);
                if (!job.refusal) {
                    job.warning = contrastWarning(*job.design, contrast);
                }
            }
        }
    };
    std::vector<std::jthread> helpers;
    for (int helper = 1; helper < threads; ++helper) {
        helpers.emplace_back(work);
    }
    work();
}

} // namespace

int runBatch(const Invocation& run, DesignSource& source, Diagnostics& diagnostics,
             const Interruption& interruption)
{
    QFile file(run.batch);
    if (!file.open(QIODevice::ReadOnly)) {
        diagnostics.say(Refusal{run.batch, file.errorString()}.line());
        return 1;
    }
    const QByteArray csv = file.readAll();
    if (!QFileInfo(run.outDir).isDir()) {
        diagnostics.say(Refusal{run.outDir, QStringLiteral("target folder not found")}.line());
        return 1;
    }
    BatchRows rows(csv, run.batch, run.choices, run.outputs, run.outDir, run.extension);
    if (const auto& refused = rows.headerRefusal()) {
        diagnostics.say(refused->line());
        return 1;
    }

    const int threads = run.jobs > 0 ? run.jobs : std::max(1, QThread::idealThreadCount());
    const std::size_t window = static_cast<std::size_t>(threads) * rowsPerThread;
    qint64 done = 0;
    bool anyRefused = false;
    std::vector<Job> jobs;
    for (bool more = true; more && !interruption.requested();) {
        jobs.clear();
        // Designs are made here, on one thread, so each picture is read once.
        while (jobs.size() < window) {
            auto next = rows.next();
            if (!next) {
                more = false;
                break;
            }
            Job& job = jobs.emplace_back();
            if (auto* refused = std::get_if<Refusal>(&*next)) {
                job.refusal = *refused;
                continue;
            }
            const BatchRow& row = std::get<BatchRow>(*next);
            job.base = row.base;
            job.where = QStringLiteral("%1:%2").arg(run.batch).arg(row.line);
            auto design = source.design(row.choices);
            if (auto* refused = std::get_if<Refusal>(&design)) {
                job.refusal = Refusal{job.where, refused->line()};
            } else {
                job.design = std::move(std::get<render::ButtonDesign>(design));
            }
        }
        writeAll(jobs, run, threads, interruption);
        for (const Job& job : jobs) {
            if (job.refusal) {
                anyRefused = true;
                diagnostics.say(job.design ? Refusal{job.where, job.refusal->line()}.line()
                                           : job.refusal->line());
            } else if (job.warning) {
                diagnostics.say(job.where + QStringLiteral(": ") + *job.warning);
            }
        }
        done += static_cast<qint64>(jobs.size());
        diagnostics.progress(done, rows.count());
    }
    return anyRefused ? 1 : 0;
}

int runSingle(const Invocation& run, DesignSource& source, Diagnostics& diagnostics)
{
    auto design = source.design(run.choices);
    if (const auto* refused = std::get_if<Refusal>(&design)) {
        diagnostics.say(refused->line());
        return 1;
    }
    const QString base = run.output.left(run.output.size() - run.extension.size());
    const render::ButtonDesign& made = std::get<render::ButtonDesign>(design);
    if (const auto refused = writeButtonFiles(made, base, run.extension, run.outputs)) {
        diagnostics.say(refused->line());
        return 1;
    }
    render::ContrastChecker contrast;
    if (const auto warning = contrastWarning(made, contrast)) {
        diagnostics.say(*warning);
    }
    return 0;
}

} // namespace cli
