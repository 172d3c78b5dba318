// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Drawing a library style on demand, every style of the table: at its own
// size, at 600 x 120, and at 2000 x 400 at scale 2. Goals: at most 1 ms for
// the first two, 10 ms for the largest.
//
// For each case and finish it prints the slowest style twice:
// - cold: the first draw of that style at that size, in a tint no draw of
//   this run has used (the painters keep nothing between calls; this also
//   keeps Qt's gradient tables from helping);
// - warm: the median of further draws of the same drawing.
// A goal is met when every finish meets it cold and warm. The first draw of
// the whole process (thread pool and Qt's start-up included) is printed on its
// own line.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_styles

#include "styles/StylePainter.h"
#include "styles/StyleTable.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Case
{
    const char* name;
    QSize size; // empty: the style's own
    int scale;
    double goalMs;
    int warmDraws;
};

double drawMs(const styles::StyleSpec& style, const styles::StyleDrawing& drawing)
{
    QElapsedTimer timer;
    timer.start();
    const QImage image = styles::paintStyle(style, drawing);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (image.isNull()) {
        std::fprintf(stderr, "nothing drawn\n");
    }
    return ms;
}

double medianMs(const styles::StyleSpec& style, const styles::StyleDrawing& drawing, int draws)
{
    std::vector<double> times;
    for (int draw = 0; draw < draws; ++draw) {
        times.push_back(drawMs(style, drawing));
    }
    std::nth_element(times.begin(), times.begin() + qsizetype(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// A tint of its own for every cold draw, never the style's own colour, so
// that a texture is recoloured too.
class FreshTints
{
public:
    QColor next()
    {
        ++m_count;
        return QColor::fromHsv((m_count * 37) % 360, 160 + m_count % 60, 200);
    }

private:
    int m_count = 0;
};

struct Slowest
{
    double ms = 0;
    const char* style = "";

    void take(double candidate, const char* name)
    {
        if (candidate > ms) {
            ms = candidate;
            style = name;
        }
    }
};

bool report(const Case& c, const char* finish, const char* kind, const Slowest& slowest)
{
    const bool met = slowest.ms <= c.goalMs;
    std::printf("%-17s %-8s %-4s slowest %9.3f ms (%s); goal <= %.0f ms: %s\n", c.name, finish, kind,
                slowest.ms, slowest.style, c.goalMs, met ? "met" : "NOT met");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication app(argc, argv);
    std::printf("threads in the pool: %d\n", QThreadPool::globalInstance()->maxThreadCount());
    const Case cases[] = {
        {"own size", QSize(), 1, 1.0, 21},
        {"600 x 120", QSize(600, 120), 1, 1.0, 11},
        {"2000 x 400 at 2x", QSize(2000, 400), 2, 10.0, 5},
    };
    const std::pair<styles::Finish, const char*> finishes[] = {
        {styles::Finish::Gel, "gel"},         {styles::Finish::Glass, "glass"},
        {styles::Finish::Metal, "metal"},     {styles::Finish::Bevel, "bevel"},
        {styles::Finish::Flat, "flat"},       {styles::Finish::Pill, "pill"},
        {styles::Finish::Texture, "texture"}, {styles::Finish::Outline, "outline"},
        {styles::Finish::Round, "round"},     {styles::Finish::Raised, "raised"},
    };
    FreshTints tints;
    const styles::StyleSpec& first = styles::styleTable().front();
    std::printf("first draw of the process (%s, own size): %.3f ms\n", first.name,
                drawMs(first, {QSize(first.width, first.height), tints.next(), 1}));
    bool allMet = true;
    for (const Case& c : cases) {
        for (const auto& [finish, finishName] : finishes) {
            Slowest cold;
            Slowest warm;
            for (const styles::StyleSpec& style : styles::styleTable()) {
                if (style.finish != finish) {
                    continue;
                }
                const QSize size = c.size.isEmpty() ? QSize(style.width, style.height) : c.size;
                const styles::StyleDrawing drawing{size, tints.next(), c.scale};
                cold.take(drawMs(style, drawing), style.name);
                warm.take(medianMs(style, drawing, c.warmDraws), style.name);
            }
            const bool coldMet = report(c, finishName, "cold", cold);
            const bool warmMet = report(c, finishName, "warm", warm);
            allMet = allMet && coldMet && warmMet;
        }
    }
    std::printf("all goals: %s\n", allMet ? "met" : "NOT met");
    return allMet ? 0 : 1;
}
