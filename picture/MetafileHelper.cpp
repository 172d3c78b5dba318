// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/MetafileHelper.h"

#include "picture/HelperLimits.h"
#include "picture/MetafileStream.h"
#include "picture/PictureLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picture {

namespace {

// A helper that has drawn this many pictures is replaced, so that whatever
// the libraries leak or leave behind does not pile up.
constexpr int picturesPerHelper = 256;

LoadedPicture refusedBy(const char* why)
{
    return LoadedPicture::refused(QString::fromLatin1(why));
}

// Reads the picture the helper left in the memory file. A helper that lies
// about the size, or shrinks the file meanwhile, gets a short read, never a
// fault.
QImage pictureFromMemory(int memory, const ServedAnswer& answer)
{
    const qint64 bytes = qint64(answer.width) * answer.height * 4;
    struct stat status
    {
    };
    if (fstat(memory, &status) != 0 || status.st_size < bytes) {
        return {};
    }
    QImage image(int(answer.width), int(answer.height), QImage::Format_RGB32);
    if (image.isNull() || image.sizeInBytes() != bytes) {
        return {};
    }
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t got = pread(memory, image.bits() + done, size_t(bytes - done), off_t(done));
        if (got <= 0) {
            return {};
        }
        done += got;
    }
    return image;
}

// The drawing the helper left after the pixels, read as the pixels are.
// Nothing where the answer has none; a drawing that does not read is
// dropped, the pixels being the picture.
std::optional<render::VectorDrawing> drawingFromMemory(int memory, const ServedAnswer& answer)
{
    if (!answer.withDrawing) {
        return std::nullopt;
    }
    if (answer.drawingTooLarge) {
        return render::VectorDrawing{QByteArray(), QRectF(), true, qsizetype(answer.drawingBytes)};
    }
    QByteArray record(servedFrameBytes + qsizetype(answer.drawingBytes), '\0');
    qint64 done = 0;
    const qint64 start = servedDrawingOffset(answer);
    while (done < record.size()) {
        const ssize_t got =
            pread(memory, record.data() + done, size_t(record.size() - done), off_t(start + done));
        if (got <= 0) {
            return std::nullopt;
        }
        done += got;
    }
    const std::optional<QRectF> frame = parseServedFrame(record.first(servedFrameBytes));
    if (!frame) {
        return std::nullopt;
    }
    return render::VectorDrawing::of(record.sliced(servedFrameBytes), *frame);
}

} // namespace

QString metafileHelperPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(metafileHelperName);
}

MetafileHelper::MetafileHelper(QString program) : m_program(std::move(program)) {}

MetafileHelper::~MetafileHelper()
{
    stop();
}

bool MetafileHelper::running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 MetafileHelper::processId() const
{
    return running() ? m_process->processId() : 0;
}

void MetafileHelper::stop()
{
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished(1000);
        m_process.reset();
    }
    if (m_memory >= 0) {
        close(m_memory);
        m_memory = -1;
    }
    m_served = 0;
}

void MetafileHelper::start()
{
    if (running() || !QFileInfo(m_program).isExecutable()) {
        return;
    }
    stop();
    m_memory = memfd_create("quorvelle-picture", MFD_CLOEXEC);
    if (m_memory < 0) {
        return;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_program);
    m_process->setProcessEnvironment(helperEnvironment());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    const int memory = m_memory;
    m_process->setChildProcessModifier([memory] {
        limitHelper();
        // The memory file becomes the helper's descriptor 3.
        if (memory == servedMemoryDescriptor) {
            fcntl(memory, F_SETFD, 0);
        } else {
            dup2(memory, servedMemoryDescriptor);
        }
    });
    m_process->start(QIODevice::ReadWrite);
}

LoadedPicture MetafileHelper::decode(const QByteArray& bytes, bool withDrawing)
{
    if (!QFileInfo(m_program).isExecutable()) {
        return refusedBy("The metafile helper is missing");
    }
    bool died = false;
    LoadedPicture loaded = tryDecode(bytes, withDrawing, died);
    if (died) {
        loaded = tryDecode(bytes, withDrawing, died);
    }
    return loaded;
}

LoadedPicture MetafileHelper::tryDecode(const QByteArray& bytes, bool withDrawing, bool& died)
{
    died = false;
    start();
    if (!m_process || !m_process->waitForStarted(limits::metafileMilliseconds)) {
        stop();
        return refusedBy("The metafile helper did not start");
    }
    m_process->readAllStandardOutput(); // nothing is owed from before
    // Room for the largest picture allowed, taken only where written.
    constexpr qint64 roomForDrawing = servedFrameBytes + render::maxDrawingBytes;
    if (ftruncate(m_memory, 0) != 0 ||
        ftruncate(m_memory, off_t(limits::maxDecodedBytes + roomForDrawing)) != 0) {
        stop();
        return refusedBy("Out of memory");
    }
    m_process->write(servedRequest(bytes, withDrawing));

    // The helper stops itself after the time limit; this is the backstop.
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    const qint64 deadline = limits::metafileMilliseconds + 2000;
    while (answer.size() < std::max(servedAnswerBytes, servedAnswerLength(answer))) {
        if (m_process->state() == QProcess::NotRunning) {
            stop();
            died = true;
            return refusedBy("The metafile could not be drawn");
        }
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0) {
            stop();
            return refusedBy("The metafile takes too long to draw");
        }
        m_process->waitForReadyRead(static_cast<int>(std::min<qint64>(left, 100)));
        answer += m_process->readAllStandardOutput();
    }
    const std::optional<ServedAnswer> parsed = parseServedAnswer(answer);
    if (!parsed || answer.size() != servedAnswerLength(answer)) {
        stop();
        return refusedBy("The metafile helper answered nonsense");
    }
    if (!parsed->drawn) {
        return refusedBy("The metafile could not be drawn");
    }
    QImage image = pictureFromMemory(m_memory, *parsed);
    std::optional<render::VectorDrawing> drawing = drawingFromMemory(m_memory, *parsed);
    // The pages go back to the system until the next picture.
    if (ftruncate(m_memory, 0) != 0 || image.isNull()) {
        stop();
        return refusedBy("The metafile helper answered nonsense");
    }
    if (++m_served >= picturesPerHelper) {
        stop();
    }
    LoadedPicture loaded{std::move(image), QString()};
    loaded.drawing = std::move(drawing);
    return loaded;
}

} // namespace picture
