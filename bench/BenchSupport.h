// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// What the Google Benchmark programs here share: the button they work on and
// a main() that runs them offscreen unless told otherwise.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace bench {

// A 292 x 62 blue button: rounded with transparent corners, or on white.
inline QImage buttonBackground(bool rounded = true)
{
    QImage image(292, 62, QImage::Format_ARGB32_Premultiplied);
    image.fill(rounded ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 120, 200));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 291, 61), 12, 12);
    return image;
}

// Runs the registered benchmarks inside a QApplication; reporter may be null.
inline int runBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (reporter) {
        benchmark::RunSpecifiedBenchmarks(reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
