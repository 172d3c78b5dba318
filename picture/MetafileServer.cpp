// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/MetafileServer.h"

#include "picture/MetafileStream.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picture {

namespace {

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote <= 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

// Exactly `count` bytes, or nothing at the end of the input or on an error.
std::optional<QByteArray> readExactly(int fd, qint64 count)
{
    QByteArray bytes(count, '\0');
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = read(fd, bytes.data() + done, size_t(count - done));
        if (got <= 0) {
            return std::nullopt;
        }
        done += got;
    }
    return bytes;
}

// The pixels into the shared memory file, from its start, then the drawing
// where there is one. The loader sizes the file; the helper, allowed to write
// no file, maps it instead.
bool leavePicture(int memoryFile, const QImage& picture, const QByteArray& drawing)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const qint64 pixelBytes = pixels.sizeInBytes();
    const qint64 bytes = pixelBytes + drawing.size();
    struct stat status
    {
    };
    if (pixels.bytesPerLine() != qsizetype(pixels.width()) * 4 || fstat(memoryFile, &status) != 0 ||
        status.st_size < bytes) {
        return false;
    }
    void* memory = mmap(nullptr, size_t(bytes), PROT_WRITE, MAP_SHARED, memoryFile, 0);
    if (memory == MAP_FAILED) {
        return false;
    }
    std::memcpy(memory, pixels.constBits(), size_t(pixelBytes));
    if (!drawing.isEmpty()) {
        std::memcpy(static_cast<char*>(memory) + pixelBytes, drawing.constData(), size_t(drawing.size()));
    }
    munmap(memory, size_t(bytes));
    return true;
}

// The answer for a picture: its size, and its drawing's where it has one.
ServedAnswer answerFor(const LoadedPicture& loaded, bool drawn)
{
    ServedAnswer answer{drawn, drawn ? quint32(loaded.image.width()) : 0,
                        drawn ? quint32(loaded.image.height()) : 0};
    if (drawn && loaded.drawing) {
        answer.withDrawing = true;
        answer.drawingBytes = quint32(loaded.drawing->bytes);
        answer.drawingTooLarge = loaded.drawing->tooLarge;
    }
    return answer;
}

QByteArray drawingRecord(const LoadedPicture& loaded)
{
    if (!loaded.drawing || loaded.drawing->tooLarge) {
        return {};
    }
    return servedFrame(loaded.drawing->frame) + loaded.drawing->svg;
}

// Fonts are made ready once the helper has waited a while for work, so that
// the first picture with text does not pay for them; never ahead of a request
// already sent, which then pays only for what it needs itself, nor in a
// helper about to be stopped.
void prepareFontsWhileIdle(int requests, bool& prepared, const FontSupport& needFonts)
{
    constexpr int idleMilliseconds = 50;
    pollfd input{requests, POLLIN, 0};
    if (prepared || !needFonts || poll(&input, 1, idleMilliseconds) != 0) {
        return;
    }
    needFonts();
    QFontMetricsF(QFont(QStringLiteral("Arial"))).horizontalAdvance(QStringLiteral("Arial"));
    prepared = true;
}

} // namespace

int serveMetafiles(const ServedDescriptors& descriptors, const MetafileDrawing& draw,
                   const FontSupport& needFonts)
{
    bool fontsPrepared = false;
    for (;;) {
        prepareFontsWhileIdle(descriptors.requests, fontsPrepared, needFonts);
        const std::optional<QByteArray> header = readExactly(descriptors.requests, servedRequestHeaderBytes);
        if (!header) {
            return 0; // the loader has closed its end
        }
        const qint64 length = servedRequestLength(*header);
        const std::optional<QByteArray> file =
            length >= 0 ? readExactly(descriptors.requests, length) : std::nullopt;
        if (!file) {
            return 1;
        }
        const bool withDrawing = servedRequestWantsDrawing(*header);
        LoadedPicture loaded = draw(*file, withDrawing);
        if (!withDrawing) {
            loaded.drawing.reset();
        }
        const bool drawn =
            loaded.ok() && leavePicture(descriptors.pictures, loaded.image, drawingRecord(loaded));
        if (!writeAll(descriptors.answers, servedAnswer(answerFor(loaded, drawn)))) {
            return 1;
        }
    }
}

} // namespace picture
