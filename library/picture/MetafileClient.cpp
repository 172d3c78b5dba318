// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "library/picture/MetafileClient.h"

#include "library/picture/HelperLimits.h"
#include "library/picture/MetafileStream.h"
#include "library/picture/PictureLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace picture {

QString metafileHelperPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(metafileHelperName);
}

LoadedPicture decodeMetafileInHelper(const QByteArray& bytes, const QString& helper)
{
    if (!QFileInfo(helper).isExecutable()) {
        return LoadedPicture::refused(QStringLiteral("The metafile helper is missing"));
    }
    QProcess process;
    process.setProgram(helper);
    process.setArguments({});
    process.setProcessEnvironment(helperEnvironment());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(limitOneShotHelper);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(limits::metafileMilliseconds)) {
        return LoadedPicture::refused(QStringLiteral("The metafile helper did not start"));
    }
    process.write(bytes);
    process.closeWriteChannel();

    // The helper stops itself after the time limit; this is the backstop.
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    const qint64 deadline = limits::metafileMilliseconds + 2000;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0) {
            process.kill();
            process.waitForFinished(1000);
            return LoadedPicture::refused(QStringLiteral("The metafile takes too long to draw"));
        }
        process.waitForReadyRead(static_cast<int>(left));
        answer += process.readAllStandardOutput();
        if (answer.size() > limits::maxDecodedBytes + 64) {
            process.kill();
            process.waitForFinished(1000);
            return LoadedPicture::refused(QStringLiteral("The metafile helper answered nonsense"));
        }
    }
    answer += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return LoadedPicture::refused(QStringLiteral("The metafile could not be drawn"));
    }
    QImage image = decodePictureStream(answer);
    if (image.isNull()) {
        return LoadedPicture::refused(QStringLiteral("The metafile helper answered nonsense"));
    }
    return {std::move(image), QString()};
}

} // namespace picture
