// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The wizard's memory over many Opens: the real window opens the given
// pictures one after another, round and round, through Qt's own file dialog
// answered from a timer (or, with --seam, through the scripted stand-in,
// which leaves the dialog out), and its resident memory is read after 25
// opens and after the last. Goal: after 300 within 10 % of after 25.
// The pictures must fit as a background: the message box that one too large
// brings is not answered, and the run stalls.
// Usage: QT_QPA_PLATFORM=offscreen build/bench/openMemory [--seam] [OPENS] PICTURE...
//   e.g. build/bench/openMemory 300 tests/data/pictures/bmp/pal8.bmp tests/data/pictures/wmf/ant.wmf

#include "platform/NoSettingsGuard.h"
#include "shell/MainWindow.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return -1;
}

// Answers the file dialog that comes up next with the path.
void answerWith(const QString& path)
{
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            answerWith(path);
            return;
        }
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            box->setText(path);
        }
        static_cast<QDialog*>(dialog)->accept();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool seam = arguments.removeAll(QStringLiteral("--seam")) > 0;
    bool isCount = false;
    const int opens = arguments.isEmpty() ? 0 : arguments.first().toInt(&isCount);
    if (isCount) {
        arguments.removeFirst();
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: openMemory [--seam] [OPENS] PICTURE...\n");
        return 2;
    }
    const int total = isCount ? opens : 300;
    if (total < 25) {
        std::fprintf(stderr, "openMemory: at least 25 opens, to compare with the 25th\n");
        return 2;
    }
    const platform::NoSettingsGuard guard;
    std::optional<testsupport::ScriptedDialogs> scripted;
    std::optional<platform::ScopedDialogSeam> installed;
    if (seam) {
        scripted.emplace();
        installed.emplace(*scripted);
    }
    MainWindow window(QStringLiteral(QUORVELLE_BENCH_APP_DIR));
    window.start();
    window.show();
    double after25 = 0;
    for (int open = 1; open <= total; ++open) {
        const QString path = arguments.at((open - 1) % arguments.size());
        if (scripted) {
            scripted->chooseFile(path);
        } else {
            answerWith(path);
        }
        window.openPicture();
        QApplication::processEvents();
        if (open == 25) {
            after25 = residentMegabytes();
        }
    }
    const double last = residentMegabytes();
    const double growth = after25 > 0 ? (last - after25) / after25 * 100 : 0;
    std::printf("resident after 25 opens: %.1f MB, after %d: %.1f MB (%+.1f %%)\n", after25, total, last,
                growth);
    std::printf("goal: after %d within 10 %% of after 25: %s\n", total, growth <= 10 ? "met" : "NOT met");
    window.close();
    return 0;
}
