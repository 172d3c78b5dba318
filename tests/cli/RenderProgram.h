// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "library/DoubleSizeDrawing.h"
#include "picture/PictureLoader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace clitest {

// One finished run of the built quorvelle-render.
struct RenderRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QStringList errorLines() const
    {
        return QString::fromLocal8Bit(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

inline QString renderProgram()
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/quorvelle-render");
}

// The full program, which the one above hands all it does not answer itself.
inline QString fullRenderProgram()
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/quorvelle-render-qt");
}

// Runs the program with exactly these arguments in the given folder, without a shell.
inline RenderRun runProgram(const QString& program, const QStringList& arguments, const QString& folder,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    RenderRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline RenderRun runRender(const QStringList& arguments, const QString& folder,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return runProgram(renderProgram(), arguments, folder, environment);
}

// quorvelle-render and the full program it starts, copied into a folder of
// the test's own, where the metafile helper can be replaced or left out.
inline bool copyRenderPrograms(const QString& folder)
{
    for (const QString& program : {renderProgram(), fullRenderProgram()}) {
        const QString copy = folder + QLatin1Char('/') + QFileInfo(program).fileName();
        if (!QFile::copy(program, copy) ||
            !QFile(copy).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner)) {
            return false;
        }
    }
    return true;
}

inline QString testPicture(const QString& relative)
{
    return qEnvironmentVariable("QUORVELLE_TESTDATA") + QLatin1Char('/') + relative;
}

// A batch file of count rows "b0,Row 0", "b1,Row 1", ...
inline QByteArray numberedRows(int count)
{
    QByteArray csv;
    for (int row = 0; row < count; ++row) {
        csv += QStringLiteral("b%1,Row %1\n").arg(row).toUtf8();
    }
    return csv;
}

inline QString libraryStylePath(const QString& set, const QString& style)
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR") + "/Template/" + set + "/" + style;
}

// A style of the built template library, as the loader reads it.
inline QImage libraryStyle(const QString& set, const QString& style)
{
    return picture::loadPicture(libraryStylePath(set, style)).image;
}

// That style's own 2x drawing.
inline QImage libraryStyle2x(const QString& set, const QString& style)
{
    picture::PictureLoader loader;
    return library::loadDoubleSizeDrawing(libraryStylePath(set, style), libraryStyle(set, style).size(),
                                          loader);
}

} // namespace clitest
