// One full render of the button on a 292 x 62 background with three caption lines,
// against one plain copy of that background as the floor.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_render --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true   (all on one line)

#include "bench/BenchSupport.h"
#include "render/ButtonRenderer.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

void BM_RenderButton(benchmark::State& state)
{
    render::ButtonDesign design;
    design.background = bench::buttonBackground();
    design.lineCount = 3;
    design.lines = {QStringLiteral("Download"), QStringLiteral("the latest"), QStringLiteral("release")};
    render::ButtonRenderer renderer;
    for (auto _ : state) {
        const QImage button = renderer.render(design);
        benchmark::DoNotOptimize(button.constBits());
    }
}
BENCHMARK(BM_RenderButton);

void BM_CopyBackground(benchmark::State& state)
{
    const QImage source = bench::buttonBackground();
    for (auto _ : state) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyBackground);

// Collects the medians so the ratio can be printed at the end.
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
    const auto render = reporter.medians.find("BM_RenderButton");
    const auto floor = reporter.medians.find("BM_CopyBackground");
    if (render != reporter.medians.end() && floor != reporter.medians.end() && floor->second > 0) {
        std::printf("median render %.2f us, median copy %.2f us, ratio %.2f\n", render->second / 1000.0,
                    floor->second / 1000.0, render->second / floor->second);
    } else {
        std::printf("run with --benchmark_repetitions=N (N > 1) to get medians and their ratio\n");
    }
    return 0;
}
