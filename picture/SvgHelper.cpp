// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/SvgHelper.h"

#include "picture/HelperLimits.h"
#include "picture/PictureLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>

namespace picture {

namespace {

RedrawnSvg refused(const char* why, bool tooLarge = false)
{
    return {QByteArray(), QString::fromLatin1(why), tooLarge};
}

// The helper's exit codes for a file it read to the end.
constexpr int notAnSvg = 3;
constexpr int redrawnTooLarge = 4;
constexpr int holdsRaster = 5;

} // namespace

QString svgHelperPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(svgHelperName);
}

bool looksLikeSvg(const QByteArray& bytes)
{
    // Declarations, comments and a document type may come first.
    static const QRegularExpression start(
        QStringLiteral(
            R"(^(\xEF\xBB\xBF)?\s*(<\?xml[^>]*\?>\s*)?(<!--.*?-->\s*|<!DOCTYPE[^\[>]*(\[.*?\])?\s*>\s*)*<svg[\s>])"),
        QRegularExpression::DotMatchesEverythingOption);
    constexpr qsizetype head = 4096;
    return start.match(QString::fromLatin1(bytes.left(head))).hasMatch();
}

RedrawnSvg redrawnSvg(const QByteArray& file, const QString& program)
{
    if (!QFileInfo(program).isExecutable()) {
        return refused("The SVG helper is missing");
    }
    QProcess helper;
    helper.setProgram(program);
    helper.setProcessEnvironment(helperEnvironment());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.setChildProcessModifier([] { limitHelper(); });
    helper.start(QIODevice::ReadWrite);
    if (!helper.waitForStarted(limits::metafileMilliseconds)) {
        return refused("The SVG helper did not start");
    }
    helper.write(file);
    helper.closeWriteChannel();

    // The helper stops itself after the time limit; this is the backstop.
    QByteArray svg;
    QElapsedTimer clock;
    clock.start();
    const qint64 deadline = limits::metafileMilliseconds + 2000;
    while (helper.state() != QProcess::NotRunning) {
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0) {
            helper.kill();
            helper.waitForFinished(1000);
            return refused("The SVG file takes too long to draw");
        }
        helper.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 100)));
        svg += helper.readAllStandardOutput();
        if (svg.size() > maxRedrawnSvgBytes) {
            helper.kill();
            helper.waitForFinished(1000);
            return refused("The SVG drawing is too large for an icon", true);
        }
    }
    svg += helper.readAllStandardOutput();
    if (helper.exitStatus() != QProcess::NormalExit) {
        // Ended by its own time limits, or by a fault.
        const int signal = helper.exitCode();
        return signal == SIGALRM || signal == SIGXCPU ? refused("The SVG file takes too long to draw")
                                                      : refused("The SVG file could not be drawn");
    }
    switch (helper.exitCode()) {
    case 0:
        break;
    case notAnSvg:
        return refused("Not a readable SVG file");
    case redrawnTooLarge:
        return refused("The SVG drawing is too large for an icon", true);
    case holdsRaster:
        return refused("The SVG file holds a raster picture, which an icon cannot");
    default:
        return refused("The SVG file could not be drawn");
    }
    if (svg.isEmpty() || svg.size() > maxRedrawnSvgBytes) {
        return refused("The SVG helper answered nonsense");
    }
    return {svg, QString()};
}

} // namespace picture
