#include "library/picture/MetafileClient.h"

#include "library/picture/MetafileStream.h"
#include "library/picture/PictureLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <sys/resource.h>

namespace picture {

namespace {

// Address space for the helper: Qt, fontconfig and the biggest picture
// allowed, with room to spare; anything beyond is a runaway decoder.
constexpr rlim_t helperAddressSpace = rlim_t(1536) * 1024 * 1024;
constexpr rlim_t helperCpuSeconds = 5;

void limitChild()
{
#ifndef QUORVELLE_SANITIZE
    const rlimit memory{helperAddressSpace, helperAddressSpace};
    setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit cpu{helperCpuSeconds, helperCpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);  // a crash leaves no core file behind
    setrlimit(RLIMIT_FSIZE, &none); // the helper writes no files
}

} // namespace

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef QUORVELLE_SANITIZE
    // AddressSanitizer reserves terabytes of address space for its shadow, so
    // no address-space limit lets the helper start: the sanitizer's own limit
    // on resident memory stands in for it.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") +
                           QStringLiteral("hard_rss_limit_mb=%1").arg(helperAddressSpace / (1024 * 1024)));
#endif
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(limitChild);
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
