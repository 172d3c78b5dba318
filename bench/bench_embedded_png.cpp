// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// How the surfaces an SVG embeds (every library style's grain or texture, at
// its own size and colour, at 2x as the SVG takes them) are best compressed:
// for each row filter, zlib strategy and level, the time to encode them all
// (median of several rounds) and their size as they go into the file
// (base64), beside Qt's PNG writer as the SVG writer first used it. The row
// marked "chosen" is vector::embeddedCompression(). Then, for the surfaces
// that take longest, the time to draw one and to encode it as chosen, at 2x
// and at 1x: what a cold SVG of that style pays before anything else.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_embedded_png

#include "styles/StylePainter.h"
#include "styles/StyleTable.h"
#include "vector/EmbeddedPng.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int rounds = 5;

struct Figures
{
    double ms = 0;
    qsizetype bytes = 0;
};

Figures measured(const std::vector<QImage>& surfaces, const std::function<QByteArray(const QImage&)>& encode)
{
    std::vector<double> times;
    qsizetype bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        bytes = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QImage& surface : surfaces) {
            bytes += encode(surface).toBase64().size();
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return {times[rounds / 2], bytes};
}

QByteArray qtWriter(const QImage& surface)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(surface.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

const char* filterName(conv32::PngFilter filter)
{
    static constexpr const char* names[] = {"none", "sub", "up", "average", "paeth", "adaptive"};
    return names[int(filter)];
}

const char* strategyName(conv32::ZlibStrategy strategy)
{
    static constexpr const char* names[] = {"default", "filtered", "run-length"};
    return names[int(strategy)];
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication app(argc, argv);
    std::vector<QImage> surfaces;
    qsizetype pixels = 0;
    for (const styles::StyleSpec& style : styles::styleTable()) {
        if (styles::hasSurface(style)) {
            surfaces.push_back(styles::styleSurface(style, styles::ownDrawing(style, 2)));
            pixels += surfaces.back().width() * qsizetype(surfaces.back().height());
        }
    }
    std::printf("%zu surfaces at 2x, %lld pixels in all\n\n", surfaces.size(),
                static_cast<long long>(pixels));
    std::printf("| Filter | Strategy | Level | Encoding all, ms | Base64 bytes |\n|---|---|---|---|---|\n");
    const Figures qt = measured(surfaces, qtWriter);
    std::printf("| Qt's PNG writer | | | %.2f | %lld |\n", qt.ms, static_cast<long long>(qt.bytes));
    const conv32::PngCompression chosen = vector::embeddedCompression();
    for (const auto filter : {conv32::PngFilter::None, conv32::PngFilter::Sub, conv32::PngFilter::Up,
                              conv32::PngFilter::Paeth, conv32::PngFilter::Adaptive}) {
        for (const auto strategy : {conv32::ZlibStrategy::Default, conv32::ZlibStrategy::Filtered,
                                    conv32::ZlibStrategy::RunLength}) {
            for (const int level : {1, 3, 6, 9}) {
                const conv32::PngCompression compression{filter, strategy, level};
                const Figures f =
                    measured(surfaces, [&](const QImage& s) { return vector::embeddedPng(s, compression); });
                const bool isChosen = chosen.filter == filter && chosen.strategy == strategy &&
                                      (chosen.level == level || (chosen.level < 0 && level == 6));
                std::printf("| %s | %s | %d | %.2f | %lld |%s\n", filterName(filter), strategyName(strategy),
                            level, f.ms, static_cast<long long>(f.bytes), isChosen ? " chosen" : "");
            }
        }
    }
    struct Cost
    {
        const char* name;
        int scale;
        double drawMs;
        double encodeMs;
    };
    std::vector<Cost> costs;
    for (const styles::StyleSpec& style : styles::styleTable()) {
        if (!styles::hasSurface(style)) {
            continue;
        }
        for (const int scale : {2, 1}) {
            std::vector<double> draws;
            std::vector<double> encodes;
            for (int round = 0; round < rounds; ++round) {
                QElapsedTimer timer;
                timer.start();
                const QImage surface = styles::styleSurface(style, styles::ownDrawing(style, scale));
                draws.push_back(double(timer.nsecsElapsed()) / 1e6);
                timer.restart();
                const QByteArray data = vector::embeddedPng(surface).toBase64();
                encodes.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            std::nth_element(draws.begin(), draws.begin() + rounds / 2, draws.end());
            std::nth_element(encodes.begin(), encodes.begin() + rounds / 2, encodes.end());
            costs.push_back({style.name, scale, draws[rounds / 2], encodes[rounds / 2]});
        }
    }
    std::sort(costs.begin(), costs.end(),
              [](const Cost& a, const Cost& b) { return a.drawMs + a.encodeMs > b.drawMs + b.encodeMs; });
    std::printf("\n| Style | Scale | Drawing the surface, ms | Encoding it, ms |\n|---|---|---|---|\n");
    for (const Cost& cost : costs) {
        std::printf("| %s | %dx | %.2f | %.2f |\n", cost.name, cost.scale, cost.drawMs, cost.encodeMs);
    }
    return 0;
}
