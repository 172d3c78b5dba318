// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Drawing a library style on demand, every style of the table: at its own
// size, at 600 x 120, and at 2000 x 400 at scale 2, in a tint of its own.
// Prints, for each case and each finish, the slowest style (its median of
// several draws) against the goal: at most 1 ms for the first two, 10 ms for
// the largest; the goal is met when every finish meets it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_styles

#include "styles/StylePainter.h"
#include "styles/StyleTable.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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
    int draws;
};

double medianMs(const styles::StyleSpec& style, const styles::StyleDrawing& drawing, int draws)
{
    std::vector<double> times;
    for (int draw = 0; draw < draws; ++draw) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = styles::paintStyle(style, drawing);
        const qint64 ns = timer.nsecsElapsed();
        if (image.isNull()) {
            std::fprintf(stderr, "nothing drawn\n");
        }
        times.push_back(double(ns) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + qsizetype(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication app(argc, argv);
    const Case cases[] = {
        {"own size", QSize(), 1, 1.0, 21},
        {"600 x 120", QSize(600, 120), 1, 1.0, 11},
        {"2000 x 400 at 2x", QSize(2000, 400), 2, 10.0, 3},
    };
    const std::pair<styles::Finish, const char*> finishes[] = {
        {styles::Finish::Gel, "gel"},         {styles::Finish::Glass, "glass"},
        {styles::Finish::Metal, "metal"},     {styles::Finish::Bevel, "bevel"},
        {styles::Finish::Flat, "flat"},       {styles::Finish::Pill, "pill"},
        {styles::Finish::Texture, "texture"}, {styles::Finish::Outline, "outline"},
        {styles::Finish::Round, "round"},     {styles::Finish::Raised, "raised"},
    };
    bool allMet = true;
    for (const Case& c : cases) {
        for (const auto& [finish, finishName] : finishes) {
            double slowest = 0;
            const char* slowestName = "";
            for (const styles::StyleSpec& style : styles::styleTable()) {
                if (style.finish != finish) {
                    continue;
                }
                const QSize size = c.size.isEmpty() ? QSize(style.width, style.height) : c.size;
                // A tint other than its own, so a texture is recoloured too.
                const styles::StyleDrawing drawing{size, QColor(0x30, 0x70, 0xd0), c.scale};
                const double ms = medianMs(style, drawing, c.draws);
                if (ms > slowest) {
                    slowest = ms;
                    slowestName = style.name;
                }
            }
            const bool met = slowest <= c.goalMs;
            allMet = allMet && met;
            std::printf("%-18s %-8s slowest %9.3f ms (%s); goal <= %.0f ms: %s\n", c.name, finishName,
                        slowest, slowestName, c.goalMs, met ? "met" : "NOT met");
        }
    }
    std::printf("all goals: %s\n", allMet ? "met" : "NOT met");
    return allMet ? 0 : 1;
}
