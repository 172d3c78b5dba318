// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "Converter.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <unistd.h>

namespace convertertest {

namespace {

constexpr int timeoutMs = 60'000;

QString fromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty()) {
        qFatal("%s is not set: run this test through ctest", name);
    }
    return value;
}

RunResult run(const QString& program, const QStringList& arguments, const QString& workingFolder,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    process.start();
    RunResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

} // namespace

QStringList RunResult::errorLines() const
{
    QString text = QString::fromUtf8(standardError);
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString converterPath()
{
    return fromEnvironment("QUORVELLE_APP_DIR") + QStringLiteral("/conv32");
}

RunResult runConverter(const QStringList& arguments, const QString& workingFolder,
                       const QProcessEnvironment& environment)
{
    return run(converterPath(), arguments, workingFolder, environment);
}

QProcessEnvironment hookedEnvironment(bool noUnnamedFiles, bool stopAtTemporary)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), fromEnvironment("QUORVELLE_CONV32_HOOKS"));
    // A sanitizer build wants its runtime first; the hooks only pass calls on.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + (sanitizer.isEmpty() ? "" : ":") +
                                                           QStringLiteral("verify_asan_link_order=0"));
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    environment.insert(QStringLiteral("QUORVELLE_TEST_NO_UNNAMED_FILES"), flag(noUnnamedFiles));
    environment.insert(QStringLiteral("QUORVELLE_TEST_STOP_AT_TEMPORARY"), flag(stopAtTemporary));
    return environment;
}

namespace {

QString setprivProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

bool superUser()
{
    return ::geteuid() == 0;
}

} // namespace

bool canRunUnprivileged()
{
    return !superUser() || !setprivProgram().isEmpty();
}

RunResult runConverterUnprivileged(const QStringList& arguments)
{
    if (!superUser()) {
        return runConverter(arguments);
    }
    const QString nobody = QStringLiteral("65534");
    return run(setprivProgram(),
               QStringList{QStringLiteral("--reuid=") + nobody, QStringLiteral("--regid=") + nobody,
                           QStringLiteral("--clear-groups"), converterPath()} +
                   arguments,
               QString());
}

Decoded decodeIndependently(const QString& path)
{
    const RunResult reader = run(fromEnvironment("QUORVELLE_PIL_PYTHON"),
                                 {fromEnvironment("QUORVELLE_PIL_DECODER"), path}, QString());
    Decoded decoded;
    const qsizetype endOfHeader = reader.standardOutput.indexOf('\n');
    if (!reader.finished || reader.exitCode != 0 || endOfHeader < 0) {
        decoded.problem = QString::fromUtf8(reader.standardError).trimmed();
        return decoded;
    }
    const QStringList header = QString::fromUtf8(reader.standardOutput.left(endOfHeader)).split(u' ');
    if (header.size() != 7) {
        decoded.problem = QStringLiteral("unexpected reader output");
        return decoded;
    }
    const int width = header[2].toInt();
    const int height = header[3].toInt();
    const QByteArray rgba = reader.standardOutput.mid(endOfHeader + 1);
    if (rgba.size() != qsizetype(width) * height * 4) {
        decoded.problem = QStringLiteral("pixel data of the wrong size");
        return decoded;
    }
    decoded.ok = true;
    decoded.format = header[0];
    decoded.mode = header[1];
    decoded.compression = header[4];
    decoded.dotsPerInch = header[5] == u'-' ? 0 : header[5].toInt();
    decoded.srgb = header[6] == QStringLiteral("srgb");
    decoded.pixels = QImage(reinterpret_cast<const uchar*>(rgba.constData()), width, height, width * 4,
                            QImage::Format_RGBA8888)
                         .copy();
    return decoded;
}

} // namespace convertertest
