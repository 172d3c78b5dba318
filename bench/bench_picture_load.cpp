// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Time to load each good picture of the shared test set (MANIFEST.tsv and
// EXAMPLES.tsv) through the wizard's own loader: metafiles through the helper
// kept ready, as the window does, or with --one-shot through a helper started
// and stopped for each picture, as loadPicture() does. Prints the median of
// several loads per file, the median per format, the median and slowest
// metafile, and the first picture of a
// fresh run (after the warm-up the window does after its first paint: image
// plugins preloaded and the helper started; with --no-preload, without).
// Usage: bench_picture_load [--one-shot] [--no-preload] [--tsv] [PICTURES [REPEATS]]
// PICTURES defaults to $QUORVELLE_TESTDATA. --tsv prints only "file<TAB>ms"
// lines, for bench/metafiles-vs-reference.sh.
// Targets: median metafile at most 25 ms, slowest at most 300 ms, first
// raster picture at most 5 ms.

#include "picture/PictureLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

QStringList goodPictures(const QString& pictures)
{
    QStringList paths;
    for (const char* table : {"/MANIFEST.tsv", "/EXAMPLES.tsv"}) {
        QFile file(pictures + QLatin1String(table));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        QTextStream in(&file);
        in.readLine();
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char('\t'));
            if (fields.size() >= 4 && fields.at(3) == QLatin1String("good")) {
                paths.append(fields.at(0));
            }
        }
    }
    return paths;
}

bool isMetafile(const QString& path)
{
    return path.startsWith(QLatin1String("wmf/")) || path.startsWith(QLatin1String("emf/"));
}

// One fresh run of this program loads one picture after start-up: warmed
// up as the window does after its first paint, then, a second later (the
// user's way to the Open dialog), the picture.
constexpr const char* firstPictureArgument = "--first-picture";

int firstPicture(const QString& file, bool preload)
{
    picture::PictureLoader loader;
    if (preload) {
        loader.warmUp();
        QThread::msleep(1000);
    }
    QElapsedTimer clock;
    clock.start();
    const picture::LoadedPicture loaded = loader.load(file);
    std::printf("%.3f\n", double(clock.nsecsElapsed()) / 1e6);
    return loaded.ok() ? 0 : 1;
}

// None when any run failed: a figure from the runs that worked would hide it.
std::optional<double> firstPictureMedian(const QString& file, bool preload, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess run;
        QStringList arguments{QString::fromLatin1(firstPictureArgument), file};
        if (!preload) {
            arguments.append(QStringLiteral("--no-preload"));
        }
        run.start(QCoreApplication::applicationFilePath(), arguments);
        if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            return std::nullopt;
        }
        times.push_back(run.readAllStandardOutput().trimmed().toDouble());
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.value(0) == QLatin1String(firstPictureArgument)) {
        return firstPicture(arguments.value(1), !arguments.contains(QStringLiteral("--no-preload")));
    }
    const bool oneShot = arguments.removeAll(QStringLiteral("--one-shot")) > 0;
    const bool preload = arguments.removeAll(QStringLiteral("--no-preload")) == 0;
    const bool tsv = arguments.removeAll(QStringLiteral("--tsv")) > 0;
    const QString pictures =
        arguments.isEmpty() ? qEnvironmentVariable("QUORVELLE_TESTDATA") : arguments.at(0);
    const int repeats = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 11;
    const QStringList paths = goodPictures(pictures);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "no MANIFEST.tsv: pass the pictures folder or set QUORVELLE_TESTDATA\n");
        return 2;
    }

    picture::PictureLoader kept;
    kept.warmUp();
    QMap<QString, std::vector<double>> perFormat;
    std::vector<double> metafiles;
    QString slowest;
    double slowestMs = 0;
    if (!tsv) {
        std::printf("metafiles: %s\n%-40s %10s %12s\n",
                    oneShot ? "a helper started for each" : "the helper kept ready", "file", "size",
                    "median ms");
    }
    for (const QString& relative : paths) {
        const QString path = pictures + QLatin1Char('/') + relative;
        std::vector<double> times;
        QSize size;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer clock;
            clock.start();
            const picture::LoadedPicture loaded = oneShot ? picture::loadPicture(path) : kept.load(path);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            size = loaded.image.size();
        }
        const double ms = median(times);
        if (tsv) {
            std::printf("%s\t%.3f\n", qPrintable(relative), ms);
            continue;
        }
        std::printf("%-40s %10s %12.2f\n", qPrintable(relative),
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), ms);
        perFormat[relative.section(QLatin1Char('/'), 0, 0)].push_back(ms);
        if (isMetafile(relative)) {
            metafiles.push_back(ms);
            if (ms > slowestMs) {
                slowestMs = ms;
                slowest = relative;
            }
        }
    }
    if (tsv) {
        return 0;
    }
    std::printf("\n%-8s %6s %18s %14s\n", "format", "files", "median of files", "slowest ms");
    for (auto it = perFormat.cbegin(); it != perFormat.cend(); ++it) {
        std::printf("%-8s %6zu %18.2f %14.2f\n", qPrintable(it.key()), it.value().size(), median(it.value()),
                    *std::max_element(it.value().begin(), it.value().end()));
    }
    std::printf("\nmetafiles: median %.2f ms, slowest %s %.2f ms (median of %d loads each)\n",
                median(metafiles), qPrintable(slowest), slowestMs, repeats);
    int status = 0;
    for (const char* first :
         {"jpg/hopper.jpg", "ico/python.ico", "bmp/rgb24.bmp", "wmf/Eg.wmf", "emf/test-000.emf"}) {
        const std::optional<double> ms =
            firstPictureMedian(pictures + QLatin1Char('/') + QLatin1String(first), preload, 11);
        const char* when = preload ? "after the warm-up" : "without warm-up";
        if (ms) {
            std::printf("first picture of a run, %s, %s: %.2f ms (median of 11 runs)\n", first, when, *ms);
        } else {
            std::printf("first picture of a run, %s, %s: FAILED (a run did not load it)\n", first, when);
            status = 1;
        }
    }
    return status;
}
