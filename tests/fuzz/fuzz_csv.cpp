// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// libFuzzer target: a batch file, read record by record and turned into the
// rows of a batch as quorvelle-render reads them. A record read whole has
// cells, no record starts before the one before it, and the rows counted
// ahead are the rows then given.

#include "cli/BatchRows.h"
#include "cli/CsvReader.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts, for the rows' font settings. As in fuzz_picture: left for the
    // process's end to take.
    static QGuiApplication* const application = std::make_unique<QGuiApplication>(*argc, *argv).release();
    Q_UNUSED(application)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    cli::CsvReader reader(bytes);
    int line = 0;
    while (const auto record = reader.next()) {
        if (record->line < line || (record->error.isEmpty() && record->cells.isEmpty())) {
            std::abort();
        }
        line = record->line;
    }

    // The output folder does not exist: no row's files can clash with a file.
    cli::BatchRows rows(bytes, QStringLiteral("fuzz.csv"), cli::ButtonChoices{}, output::OutputSet{},
                        QStringLiteral("/nonexistent-fuzz-output"), QStringLiteral(".png"));
    qint64 count = 0;
    while (rows.next()) {
        ++count;
    }
    if (count != rows.count()) {
        std::abort();
    }
    return 0;
}
