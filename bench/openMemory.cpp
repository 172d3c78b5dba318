// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The wizard's memory over many Opens: the real window opens the given
// pictures one after another, round and round, through Qt's own file dialog
// answered from a timer (or, with --seam, through the scripted stand-in,
// which leaves the dialog out), and its resident memory is read after 25
// opens and after the last. Goal: after 300 within 10 % of after 25.
// A folder given stands for every file under it, so that the whole set of
// test pictures (damaged ones, refused ones, ones too large as a background)
// can be opened in turn; the "too large" box is answered as a user would.
// --type types each path key by key into the dialog's name box and presses
// Return, letting the dialog read folders between keys, as a user does.
// --default-heap leaves the C library's heap as it is by default, which is
// what let the wizard grow (see platform/LargeBlocksApart.h); --fresh-icons
// leaves the style making standard icons anew (see
// platform/SteadyStandardIcons.h).
// Usage: QT_QPA_PLATFORM=offscreen build/bench/openMemory [--seam] [--type] [--default-heap] [--fresh-icons]
//            [OPENS] PICTURE|FOLDER...
//   e.g. build/bench/openMemory 300 tests/data/pictures

#include "platform/LargeBlocksApart.h"
#include "platform/NoSettingsGuard.h"
#include "platform/SteadyStandardIcons.h"
#include "shell/MainWindow.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Answers the file dialog that comes up next with the path, as a user who
// types it in: the file the dialog proposes (the last one opened) is no
// longer chosen. A dialog that would return anything else ends the run, so
// that no figure comes from opening the same picture again and again.
void answerWith(const QString& path, bool typed)
{
    QTimer::singleShot(0, [path, typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            answerWith(path, typed);
            return;
        }
        if (typed) {
            // Key by key into the focused name box, as the user (or
            // open-memory-xvfb.sh) does: select what is there, type over it,
            // Return.
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The box has the focus, as it has on a screen: the dialog then
            // drops the entries the typed name no longer names.
            QApplication::setActiveWindow(dialog);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            for (const QChar key : path) {
                QTest::keyClick(box, key.toLatin1());
                QTest::qWait(2); // the dialog's folder reading answers between keys
            }
            if (dialog->selectedFiles() != QStringList{path}) {
                std::fprintf(stderr, "openMemory: the dialog would open %s, not %s\n",
                             qPrintable(dialog->selectedFiles().join(QStringLiteral(", "))),
                             qPrintable(path));
                std::exit(1);
            }
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        dialog->selectFile(path);
        // Into the name box too: a dialog whose box has the focus keeps its
        // text on selectFile, as it does while the user types.
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            box->setText(path);
        }
        if (dialog->selectedFiles() != QStringList{path}) {
            std::fprintf(stderr, "openMemory: the dialog would open %s, not %s\n",
                         qPrintable(dialog->selectedFiles().join(QStringLiteral(", "))), qPrintable(path));
            std::exit(1);
        }
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The files named, a folder standing for every file under it, in name order.
QStringList picturesIn(const QStringList& arguments)
{
    QStringList pictures;
    for (const QString& argument : arguments) {
        if (!QFileInfo(argument).isDir()) {
            pictures << QFileInfo(argument).absoluteFilePath();
            continue;
        }
        QStringList found;
        QDirIterator files(QFileInfo(argument).absoluteFilePath(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            found << files.next();
        }
        found.sort();
        pictures << found;
    }
    return pictures;
}

} // namespace

int main(int argc, char* argv[])
{
    // Set up as the wizard's main() sets itself up, unless --default-heap
    // asks for the C library's own heap, to compare with.
    const bool defaultHeap = std::find_if(argv + 1, argv + argc, [](const char* argument) {
                                 return std::strcmp(argument, "--default-heap") == 0;
                             }) != argv + argc;
    if (!defaultHeap) {
        platform::mapLargeBlocksApart();
    }
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    arguments.removeAll(QStringLiteral("--default-heap"));
    if (arguments.removeAll(QStringLiteral("--fresh-icons")) == 0) {
        platform::keepStandardIconsSteady();
    }
    const bool seam = arguments.removeAll(QStringLiteral("--seam")) > 0;
    const bool typed = arguments.removeAll(QStringLiteral("--type")) > 0;
    bool isCount = false;
    const int opens = arguments.isEmpty() ? 0 : arguments.first().toInt(&isCount);
    if (isCount) {
        arguments.removeFirst();
    }
    const QStringList pictures = picturesIn(arguments);
    if (pictures.isEmpty()) {
        std::fprintf(stderr, "usage: openMemory [--seam] [--type] [--default-heap] [--fresh-icons] [OPENS] "
                             "PICTURE|FOLDER...\n");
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
    // The "too large" box, answered as soon as it is up; the seam answers its
    // own stand-in with OK.
    int boxes = 0;
    QTimer okWhenAsked;
    QObject::connect(&okWhenAsked, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    okWhenAsked.start(1);
    MainWindow window(QStringLiteral(QUORVELLE_BENCH_APP_DIR));
    window.start();
    window.show();
    double after25 = 0;
    int shown = 0; // opens after which the background was another picture
    for (int open = 1; open <= total; ++open) {
        const qint64 before = window.design().background.cacheKey();
        const QString path = pictures.at((open - 1) % pictures.size());
        if (scripted) {
            scripted->chooseFile(path);
        } else {
            answerWith(path, typed);
        }
        window.openPicture();
        QApplication::processEvents();
        shown += window.design().background.cacheKey() != before ? 1 : 0;
        if (open == 25) {
            after25 = residentMegabytes();
        }
    }
    const double last = residentMegabytes();
    const double growth = after25 > 0 ? (last - after25) / after25 * 100 : 0;
    if (scripted) {
        boxes = static_cast<int>(scripted->messages().size());
    }
    std::printf("%d opens of %d files: %d changed the background, %d brought a message box\n", total,
                static_cast<int>(pictures.size()), shown, boxes);
    std::printf("resident after 25 opens: %.1f MB, after %d: %.1f MB (%+.1f %%)\n", after25, total, last,
                growth);
    std::printf("goal: after %d within 10 %% of after 25: %s\n", total, growth <= 10 ? "met" : "NOT met");
    window.close();
    return 0;
}
