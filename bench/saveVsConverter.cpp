// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The wizard's whole save against the converter alone, in turn, ROUNDS times:
// saveButton() from the Save dialog's answer through the temporary bitmap,
// conv32 and its wait, to "The button has been saved!", against one conv32
// process (spawned and waited for, no polling) converting the same button's
// bitmap to the same format. Each round's ratio; min / median / max shown.
// Goal: the whole save at most 1.2 times conv32 alone (on the median).
//
//   build/bench/saveVsConverter [rounds]   (default 40; runs offscreen)

#include "bench/AnsweringDialogs.h"
#include "bench/BenchSupport.h"
#include "output/BitmapWriter.h"
#include "render/ButtonState.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One conv32 process from start to its end; a negative time when it failed.
double converterAlone(const QByteArray& converter, const QByteArray& source, const QByteArray& target)
{
    std::vector<char*> arguments{const_cast<char*>(converter.constData()),
                                 const_cast<char*>(source.constData()), const_cast<char*>(target.constData()),
                                 nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, converter.constData(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const double elapsed = millisecondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

struct Spread
{
    double least, median, most;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median, values.back()};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    QTemporaryDir folder;
    const QString appFolder = QStringLiteral(QUORVELLE_BENCH_APP_DIR);
    bench::AnsweringDialogs dialogs(folder.filePath(QStringLiteral("saved.png")));
    const platform::ScopedDialogSeam seam(dialogs);
    MainWindow window{appFolder};
    window.start();
    render::ButtonDesign design = window.design();
    design.background = bench::buttonBackground(true);
    design.lineCount = 2;
    design.lines[0] = QStringLiteral("Download");
    design.lines[1] = QStringLiteral("now");
    window.setDesign(design);

    // The bitmap the save hands the converter, written once for the converter alone.
    const QString bitmap = folder.filePath(QStringLiteral("button.bmp"));
    if (const QString problem = output::writeBitmap(
            render::renderButtonState(window.design(), render::ButtonState::Normal), bitmap);
        !problem.isEmpty()) {
        std::fprintf(stderr, "saveVsConverter: %s\n", qPrintable(problem));
        return 1;
    }
    const QByteArray converter = QFile::encodeName(appFolder + QStringLiteral("/conv32"));
    const QByteArray source = QFile::encodeName(bitmap);
    const QByteArray target = QFile::encodeName(folder.filePath(QStringLiteral("alone.png")));

    // Warm both ways: the file cache, the fonts, the target files to replace.
    window.saveButton();
    converterAlone(converter, source, target);
    std::vector<double> saves, alone, ratios;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        window.saveButton();
        saves.push_back(millisecondsSince(start));
        alone.push_back(converterAlone(converter, source, target));
        if (alone.back() <= 0) {
            std::fprintf(stderr, "saveVsConverter: conv32 failed on the button's bitmap\n");
            return 1;
        }
        ratios.push_back(saves.back() / alone.back());
    }
    if (dialogs.confirmations != rounds + 1) {
        std::fprintf(stderr, "saveVsConverter: not saved: %s\n", qPrintable(dialogs.failure));
        return 1;
    }
    const Spread save = spreadOf(saves), converterOnly = spreadOf(alone), ratio = spreadOf(ratios);
    std::printf("292 x 62 button to PNG, %d rounds in turn (min / median / max)\n", rounds);
    std::printf("  whole save to \"Saved\": %.2f / %.2f / %.2f ms\n", save.least, save.median, save.most);
    std::printf("  conv32 alone:           %.2f / %.2f / %.2f ms\n", converterOnly.least,
                converterOnly.median, converterOnly.most);
    std::printf("goal whole save <= 1.2x conv32 alone: ratio %.3f / %.3f / %.3f  %s\n", ratio.least,
                ratio.median, ratio.most, ratio.median <= 1.2 ? "met" : "NOT met");
    return 0;
}
