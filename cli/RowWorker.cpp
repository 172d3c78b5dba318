// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/RowWorker.h"

#include "cli/CaptionWarnings.h"

namespace cli {

void writeRows(InFlightRows& rows, const QString& extension, const output::OutputSet& outputs,
               const Interruption& interruption, conv32::ReplacedFiles* replaced)
{
    // One per thread: what it keeps is exact, so warnings do not depend on
    // which thread measured which row.
    CaptionWarnings warnings;
    while (const auto taken = rows.next()) {
        if (interruption.requested()) {
            rows.close(true);
            return;
        }
        BatchJob& job = taken->job;
        if (job.design) {
            job.refusal = output::writeButtonFiles(*job.design, job.base, extension, outputs,
                                                   &warnings.layout(), replaced);
            if (!job.refusal) {
                job.warnings = warnings.of(*job.design);
            }
            job.design.reset(); // its pictures and font are no longer needed
        }
        rows.finished(*taken);
    }
}

} // namespace cli
