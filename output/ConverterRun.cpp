// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "output/ConverterRun.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace output {

namespace {

constexpr int stopMilliseconds = 2000;

// The first non-empty line, kept short enough for a message box.
QString firstLine(const QByteArray& output)
{
    constexpr qsizetype longest = 300;
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromLocal8Bit(line).trimmed();
        if (!text.isEmpty()) {
            return text.left(longest);
        }
    }
    return {};
}

} // namespace

ConverterResult runConverter(const QString& converter, const QString& source, const QString& target,
                             std::chrono::milliseconds timeout)
{
    using Outcome = ConverterResult::Outcome;
    if (!QFileInfo(converter).isFile()) {
        return {Outcome::Missing, -1, {}};
    }

    QProcess process;
    process.setProgram(converter);
    process.setArguments({source, target});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        process.kill();
    });

    process.start();
    if (!process.waitForStarted()) {
        return {Outcome::NotStarted, -1, process.errorString()};
    }
    deadline.start(timeout);
    if (process.state() != QProcess::NotRunning) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The wait can also end because the program is closing (a signal, the
    // session ending): the converter is asked to stop, which leaves the old
    // target as it was, and is killed if it does not.
    const bool interrupted = !timedOut && process.state() != QProcess::NotRunning;
    if (interrupted) {
        process.terminate();
        if (!process.waitForFinished(stopMilliseconds)) {
            process.kill();
        }
    }
    // After a kill the process may still be reaped; the end is close.
    if (process.state() != QProcess::NotRunning) {
        process.waitForFinished(-1);
    }
    if (interrupted) {
        return {Outcome::Failed, -1, QStringLiteral("stopped, as the program is closing")};
    }

    const QString line = firstLine(process.readAllStandardError());
    if (timedOut) {
        return {Outcome::TimedOut, -1, line};
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        return {Outcome::Failed, -1, line.isEmpty() ? process.errorString() : line};
    }
    const int code = process.exitCode();
    return {code == 0 ? Outcome::Succeeded : Outcome::Failed, code, line};
}

} // namespace output
