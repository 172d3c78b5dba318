// Time to load each good picture of the shared test set through the wizard's
// own loader (metafiles through the helper process, as the wizard does).
// Prints the median of several loads per file, the median per format, and
// the slowest file. Usage: bench_picture_load [PICTURES [REPEATS]]
// PICTURES defaults to $QUORVELLE_TESTDATA.

#include "library/picture/PictureLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString pictures =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("QUORVELLE_TESTDATA");
    const int repeats = argc > 2 ? std::max(1, atoi(argv[2])) : 11;
    QFile manifest(pictures + QStringLiteral("/MANIFEST.tsv"));
    if (pictures.isEmpty() || !manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "no MANIFEST.tsv: pass the pictures folder or set QUORVELLE_TESTDATA\n");
        return 2;
    }
    QTextStream in(&manifest);
    in.readLine();
    QMap<QString, std::vector<double>> perFormat;
    QString slowest;
    double slowestMs = 0;
    std::printf("%-40s %10s %12s\n", "file", "size", "median ms");
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() < 4 || fields.at(3) != QLatin1String("good")) {
            continue;
        }
        const QString path = pictures + QLatin1Char('/') + fields.at(0);
        std::vector<double> times;
        QSize size;
        for (int i = 0; i < repeats; ++i) {
            QElapsedTimer clock;
            clock.start();
            const picture::LoadedPicture loaded = picture::loadPicture(path);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            size = loaded.image.size();
        }
        const double ms = median(times);
        std::printf("%-40s %10s %12.2f\n", qPrintable(fields.at(0)),
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), ms);
        perFormat[fields.at(0).section(QLatin1Char('/'), 0, 0)].push_back(ms);
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = fields.at(0);
        }
    }
    std::printf("\n%-8s %6s %18s %14s\n", "format", "files", "median of files", "slowest ms");
    for (auto it = perFormat.cbegin(); it != perFormat.cend(); ++it) {
        std::printf("%-8s %6zu %18.2f %14.2f\n", qPrintable(it.key()), it.value().size(), median(it.value()),
                    *std::max_element(it.value().begin(), it.value().end()));
    }
    std::printf("\nslowest file: %s, %.2f ms (median of %d)\n", qPrintable(slowest), slowestMs, repeats);
    return 0;
}
