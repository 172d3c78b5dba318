// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The whole save as the user sees it: saveButton() from the Save dialog's
// answer through the temporary bitmap, the real converter and its wait, to the
// confirmation, on a 292 x 62 button. Target: a median of at most 40 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_save --benchmark_repetitions=20
//       --benchmark_report_aggregates_only=true   (all on one line)

#include "bench/AnsweringDialogs.h"
#include "bench/BenchSupport.h"
#include "platform/ImageBox.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

void BM_SaveButton(benchmark::State& state, bool rounded, const char* extension)
{
    QTemporaryDir targets;
    bench::AnsweringDialogs dialogs(targets.filePath(QStringLiteral("button.") + QLatin1String(extension)));
    const platform::ScopedDialogSeam seam(dialogs);
    MainWindow window{QStringLiteral(QUORVELLE_BENCH_APP_DIR)};
    window.start();
    render::ButtonDesign design = window.design();
    design.background = bench::buttonBackground(rounded);
    design.lineCount = 2;
    design.lines[0] = QStringLiteral("Download");
    design.lines[1] = QStringLiteral("now");
    window.setDesign(design);

    for (auto _ : state) {
        window.saveButton();
    }
    if (dialogs.confirmations != static_cast<int>(state.iterations())) {
        state.SkipWithError(qPrintable(QStringLiteral("not saved: ") + dialogs.failure));
    }
}
BENCHMARK_CAPTURE(BM_SaveButton, rounded_png, true, "png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveButton, opaque_png, false, "png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveButton, opaque_jpg, false, "jpg")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
