// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/WebSetRun.h"

#include "cli/BatchRows.h"
#include "web/WebSet.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace cli {

int runWebSet(const Invocation& run, DesignSource& source, Diagnostics& diagnostics)
{
    if (!QFileInfo(run.webDir).isDir()) {
        diagnostics.say(Refusal{run.webDir, QStringLiteral("target folder not found")}.line());
        return 1;
    }
    QList<web::NamedDesign> designs;
    bool anyRefused = false;
    if (run.command == Invocation::Command::Batch) {
        QFile file(run.batch);
        if (!file.open(QIODevice::ReadOnly)) {
            diagnostics.say(Refusal{run.batch, file.errorString()}.line());
            return 1;
        }
        BatchRows rows(file.readAll(), run.batch, run.choices, run.outputs, run.webDir, run.extension);
        if (const auto& refused = rows.headerRefusal()) {
            diagnostics.say(refused->line());
            return 1;
        }
        while (auto next = rows.next()) {
            if (const auto* refused = std::get_if<Refusal>(&*next)) {
                diagnostics.say(refused->line());
                anyRefused = true;
                continue;
            }
            const BatchRow& row = std::get<BatchRow>(*next);
            auto design = source.design(row.choices);
            if (const auto* refused = std::get_if<Refusal>(&design)) {
                diagnostics.say(
                    Refusal{QStringLiteral("%1:%2").arg(run.batch).arg(row.line), refused->line()}.line());
                anyRefused = true;
                continue;
            }
            designs.append({row.name, std::get<render::ButtonDesign>(std::move(design))});
        }
    } else {
        auto design = source.design(run.choices);
        if (const auto* refused = std::get_if<Refusal>(&design)) {
            diagnostics.say(refused->line());
            return 1;
        }
        auto& single = std::get<render::ButtonDesign>(design);
        const QString name = web::singleButtonName(single);
        designs.append({name, std::move(single)});
    }
    if (designs.isEmpty()) {
        diagnostics.say(Refusal{run.batch, QStringLiteral("no button to write")}.line());
        return 1;
    }
    // DesignSource gives each design a font of its own.
    const int threads = run.threads();
    if (const auto refused = web::writeWebSet(designs, run.webDir, threads)) {
        diagnostics.say(refused->line());
        return 1;
    }
    return anyRefused ? 1 : 0;
}

} // namespace cli
