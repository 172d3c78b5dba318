// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render: the wizard's buttons from the command line. See --help and
// the manual page quorvelle-render(1).

#include "Version.h"
#include "cli/ArgumentText.h"
#include "cli/Batch.h"
#include "cli/CommandLine.h"
#include "cli/DesignSource.h"
#include "cli/Diagnostics.h"
#include "cli/Information.h"
#include "cli/Interruption.h"
#include "cli/StandardOutput.h"
#include "cli/WebSetRun.h"
#include "platform/ApplicationFolder.h"
#include "platform/PrivateRuntimeFolder.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <optional>

namespace {

constexpr int exitUsage = 2;

void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quorvelle-render: %s\n", message.toLocal8Bit().constData());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Every button allocates and frees the same few large blocks (the
    // encoder's compression state, the pixel caches): kept in the heap instead
    // of mapped afresh from the kernel for each, they cost no page faults.
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
    // Fonts and pictures need a QGuiApplication, never a display: the
    // program runs the same in a terminal, a build or a CI job.
    // Before any thread starts, so that every thread holds the signals back.
    cli::Interruption interruption;
    // Left before a signal received ends the process, as nothing else is.
    std::optional<platform::PrivateRuntimeFolder> runtimeFolder(std::in_place);
    cli::ignoreClosedPipes();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads options of its own from the arguments (-style, -platform, ...):
    // it sees only the program's name, and the arguments are ours alone.
    const auto arguments = cli::argumentsAsText(argc, argv);
    // Qt's own notes (a runtime folder it would like) are no concern of the
    // user: every failure that matters is said by the program itself.
    qInstallMessageHandler(quietQt);
    int qtArgc = 1;
    // A metafile is drawn by the helper: describing one needs neither fonts
    // nor a platform, whose start-up would be most of the run.
    const std::unique_ptr<QCoreApplication> application =
        cli::describesAMetafile(arguments) ? std::make_unique<QCoreApplication>(qtArgc, argv)
                                           : std::make_unique<QGuiApplication>(qtArgc, argv);

    cli::Diagnostics diagnostics;
    if (const auto* refused = std::get_if<QString>(&arguments)) {
        diagnostics.say(*refused);
        return exitUsage;
    }
    const auto parsed = cli::parseCommandLine(std::get<QStringList>(arguments));
    if (const auto* usage = std::get_if<cli::UsageError>(&parsed)) {
        diagnostics.say(usage->reason);
        return exitUsage;
    }
    const cli::Invocation& run = std::get<cli::Invocation>(parsed);
    using Command = cli::Invocation::Command;
    const int status = [&] {
        switch (run.command) {
        case Command::Help: {
            // Written at once: a help longer than the stream's buffer would
            // otherwise fail in stdio, whose error the final flush no longer knows.
            const QByteArray help = cli::helpText().toLocal8Bit();
            if (const auto failed =
                    cli::writeStandardOutput(std::string_view(help.constData(), help.size()))) {
                diagnostics.say(*failed);
                return 1;
            }
            return 0;
        }
        case Command::Version:
            std::printf("quorvelle-render %d.%d.%d\n", quorvelle::versionMajor, quorvelle::versionMinor,
                        quorvelle::versionPatch);
            return 0;
        case Command::List:
            return cli::listLibrary(platform::applicationFolder(), diagnostics);
        case Command::Info:
            return cli::describePicture(run.infoFile, diagnostics);
        case Command::Render:
        case Command::Batch:
            break;
        }
        // Gone, with its metafile helper, before a signal received ends the process.
        cli::DesignSource source(platform::applicationFolder(),
                                 !run.webDir.isEmpty() || run.outputs.scales.contains(2));
        return !run.webDir.isEmpty()           ? cli::runWebSet(run, source, diagnostics, interruption)
               : run.command == Command::Batch ? cli::runBatch(run, source, diagnostics, interruption)
                                               : cli::runSingle(run, source, diagnostics);
    }();
    runtimeFolder.reset();
    // What was asked for and not all delivered is a failure, whatever came before.
    if (const auto failed = cli::standardOutputFailure()) {
        diagnostics.say(*failed);
        interruption.endIfRequested();
        return 1;
    }
    interruption.endIfRequested();
    return status;
}
