// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Redrawing a 292 x 62 button with three caption lines, side by side with one
// plain copy of that background as the floor: renderButton from cold, a fresh
// ButtonRenderer, and a ButtonRenderer of an editing session redrawing after
// a keystroke (one line changed) or with nothing changed; the contrast check
// of the caption from cold and after a keystroke, alone and on the lines the
// renderer has just shaped; and a whole keystroke in
// the window, preview and contrast check included, also with an icon. Each
// median is printed against the copy's at the end, and the keystroke with an
// icon against its goal, one frame.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_render --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true   (all on one line)

#include "bench/BenchSupport.h"
#include "library/IconTheme.h"
#include "render/ButtonRenderer.h"
#include "render/CaptionContrast.h"
#include "render/renderButton.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const std::array<QString, 3> captions{QStringLiteral("Download"), QStringLiteral("the latest"),
                                      QStringLiteral("release")};

render::ButtonDesign threeLineDesign()
{
    render::ButtonDesign design;
    design.background = bench::buttonBackground();
    design.lines = captions;
    design.lineCount = 3;
    return design;
}

void BM_RenderButtonCold(benchmark::State& state)
{
    const render::ButtonDesign design = threeLineDesign();
    for (auto _ : state) {
        const QImage button = render::renderButton(design);
        benchmark::DoNotOptimize(button.constBits());
    }
}
BENCHMARK(BM_RenderButtonCold);

// A renderer that has seen nothing yet: the first redraw of a session.
void BM_RendererCold(benchmark::State& state)
{
    const render::ButtonDesign design = threeLineDesign();
    for (auto _ : state) {
        render::ButtonRenderer renderer;
        const QImage button = renderer.render(design);
        benchmark::DoNotOptimize(button.constBits());
    }
}
BENCHMARK(BM_RendererCold);

// Typing in the last box: every redraw sees that line's text changed, the
// other two as before.
void BM_RendererKeystroke(benchmark::State& state)
{
    render::ButtonDesign design = threeLineDesign();
    const std::array<QString, 2> typed{QStringLiteral("release"), QStringLiteral("releases")};
    render::ButtonRenderer renderer;
    benchmark::DoNotOptimize(renderer.render(design).constBits());
    std::size_t keystroke = 0;
    for (auto _ : state) {
        design.lines[2] = typed.at(++keystroke % typed.size());
        const QImage button = renderer.render(design);
        benchmark::DoNotOptimize(button.constBits());
    }
    if (renderer.linesShaped() != static_cast<int>(captions.size() + keystroke)) {
        state.SkipWithError("a keystroke did not reshape exactly its own line");
    }
}
BENCHMARK(BM_RendererKeystroke);

// The same, with the caller still holding the button it was last given while
// the next is drawn: the renderer then draws on a copy.
void BM_RendererKeystrokeHeld(benchmark::State& state)
{
    render::ButtonDesign design = threeLineDesign();
    const std::array<QString, 2> typed{QStringLiteral("release"), QStringLiteral("releases")};
    render::ButtonRenderer renderer;
    QImage shown = renderer.render(design);
    std::size_t keystroke = 0;
    for (auto _ : state) {
        design.lines[2] = typed.at(++keystroke % typed.size());
        shown = renderer.render(design);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_RendererKeystrokeHeld);

// A keystroke in the window: the design changed, redrawn, shown in the
// preview, its caption's contrast checked and its description updated.
void BM_WindowKeystroke(benchmark::State& state)
{
    MainWindow window{QStringLiteral(QUORVELLE_BENCH_APP_DIR)};
    window.start();
    render::ButtonDesign design = threeLineDesign();
    window.setDesign(design);
    const std::array<QString, 2> typed{QStringLiteral("release"), QStringLiteral("releases")};
    std::size_t keystroke = 0;
    for (auto _ : state) {
        window.setCaptionLine(2, typed.at(++keystroke % typed.size()));
    }
    if (window.design().lines[2] != typed.at(keystroke % typed.size())) {
        state.SkipWithError("the window did not take the keystroke");
    }
}
BENCHMARK(BM_WindowKeystroke);

// The same keystroke with an icon before the caption, which moves with the
// widest line, so that the whole button is drawn again.
void BM_WindowKeystrokeWithIcon(benchmark::State& state)
{
    MainWindow window{QStringLiteral(QUORVELLE_BENCH_APP_DIR)};
    window.start();
    render::ButtonDesign design = threeLineDesign();
    design.icon = library::IconTheme().icon(QStringLiteral("document-save"));
    if (!design.icon) {
        state.SkipWithError("the icon theme is not installed");
        return;
    }
    window.setDesign(design);
    const std::array<QString, 2> typed{QStringLiteral("release"), QStringLiteral("releases")};
    std::size_t keystroke = 0;
    for (auto _ : state) {
        window.setCaptionLine(0, typed.at(++keystroke % typed.size()));
    }
    if (window.design().lines[0] != typed.at(keystroke % typed.size()) || !window.design().icon) {
        state.SkipWithError("the window did not take the keystroke");
    }
}
BENCHMARK(BM_WindowKeystrokeWithIcon);

// A redraw with nothing changed, as on a page change.
void BM_RendererUnchanged(benchmark::State& state)
{
    const render::ButtonDesign design = threeLineDesign();
    render::ButtonRenderer renderer;
    benchmark::DoNotOptimize(renderer.render(design).constBits());
    for (auto _ : state) {
        const QImage button = renderer.render(design);
        benchmark::DoNotOptimize(button.constBits());
    }
    if (renderer.linesShaped() != static_cast<int>(captions.size())) {
        state.SkipWithError("an unchanged design was shaped again");
    }
}
BENCHMARK(BM_RendererUnchanged);

// The contrast check of the caption from cold: every line judged against the
// background under it, as the command line does once.
void BM_ContrastCold(benchmark::State& state)
{
    const render::ButtonDesign design = threeLineDesign();
    for (auto _ : state) {
        const std::vector<render::LineContrast> lines = render::captionContrast(design);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_ContrastCold);

// A checker of its own after a keystroke, as the command line's batch keeps
// one: only the line typed in is shaped and measured.
void BM_ContrastKeystroke(benchmark::State& state)
{
    render::ButtonDesign design = threeLineDesign();
    const std::array<QString, 2> typed{QStringLiteral("release"), QStringLiteral("releases")};
    render::ContrastChecker checker;
    benchmark::DoNotOptimize(checker.captionContrast(design).data());
    std::size_t keystroke = 0;
    for (auto _ : state) {
        design.lines[2] = typed.at(++keystroke % typed.size());
        const std::vector<render::LineContrast> lines = checker.captionContrast(design);
        benchmark::DoNotOptimize(lines.data());
    }
    if (checker.linesMeasured() != static_cast<int>(captions.size() + keystroke)) {
        state.SkipWithError("a keystroke did not measure exactly its own line");
    }
}
BENCHMARK(BM_ContrastKeystroke);

// The window's pair after a keystroke: the renderer redraws, and the check
// judges the changed line on the glyphs the renderer has just shaped.
void BM_RendererKeystrokeChecked(benchmark::State& state)
{
    render::ButtonDesign design = threeLineDesign();
    const std::array<QString, 2> typed{QStringLiteral("release"), QStringLiteral("releases")};
    render::ButtonRenderer renderer;
    render::ContrastChecker checker;
    benchmark::DoNotOptimize(renderer.render(design).constBits());
    benchmark::DoNotOptimize(checker.captionContrast(design, renderer.captionLayout()).data());
    std::size_t keystroke = 0;
    for (auto _ : state) {
        design.lines[2] = typed.at(++keystroke % typed.size());
        const QImage button = renderer.render(design);
        benchmark::DoNotOptimize(button.constBits());
        const std::vector<render::LineContrast> lines =
            checker.captionContrast(design, renderer.captionLayout());
        benchmark::DoNotOptimize(lines.data());
    }
    if (renderer.linesShaped() != static_cast<int>(captions.size() + keystroke) ||
        checker.linesMeasured() != static_cast<int>(captions.size() + keystroke)) {
        state.SkipWithError("a keystroke did not shape and measure exactly its own line, once");
    }
}
BENCHMARK(BM_RendererKeystrokeChecked);

void BM_CopyBackground(benchmark::State& state)
{
    const QImage source = bench::buttonBackground();
    for (auto _ : state) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyBackground);

// Collects the medians so the ratios can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    MedianReporter reporter;
    bench::runBenchmarks(argc, argv, &reporter);
    const auto floor = reporter.medians.find("BM_CopyBackground");
    if (floor == reporter.medians.end() || floor->second <= 0) {
        std::printf("run with --benchmark_repetitions=N (N > 1) and BM_CopyBackground to get medians "
                    "and their ratios\n");
        return 0;
    }
    std::printf("median of one plain copy of the background: %.2f us\n", floor->second / 1000.0);
    for (const auto& [name, median] : reporter.medians) {
        if (name != floor->first) {
            std::printf("%-24s %8.2f us  %6.2f x the copy\n", name.c_str(), median / 1000.0,
                        median / floor->second);
        }
    }
    // A frame at 60 Hz.
    constexpr double frameMs = 1000.0 / 60.0;
    if (const auto icon = reporter.medians.find("BM_WindowKeystrokeWithIcon");
        icon != reporter.medians.end()) {
        const double ms = icon->second / 1e6;
        std::printf("goal: a keystroke with an icon within one frame (%.1f ms): %.3f ms, %s\n", frameMs, ms,
                    ms <= frameMs ? "met" : "NOT met");
    }
    return 0;
}
