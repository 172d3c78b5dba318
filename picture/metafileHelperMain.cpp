// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-metafile: draws one WMF or EMF file after another, each read from
// standard input, the picture left in the memory file of descriptor 3 and
// its size written to standard output (MetafileStream.h). Started by the
// picture loader (MetafileHelper.h) with limits on time and memory, so that a
// decoder fault ends only this process; it ends when its input does.

#include "picture/HelperLimits.h"
#include "picture/MetafileDecoder.h"
#include "picture/MetafileStream.h"
#include "picture/PictureLimits.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
std::optional<QByteArray> readExactly(qint64 count)
{
    QByteArray bytes(count, '\0');
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = read(STDIN_FILENO, bytes.data() + done, size_t(count - done));
        if (got <= 0) {
            return std::nullopt;
        }
        done += got;
    }
    return bytes;
}

// The pixels into the shared memory file, from its start. The loader sizes
// the file; the helper, allowed to write no file, maps it instead.
bool leavePicture(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const qint64 bytes = pixels.sizeInBytes();
    struct stat status
    {
    };
    if (pixels.bytesPerLine() != qsizetype(pixels.width()) * 4 ||
        fstat(picture::servedMemoryDescriptor, &status) != 0 || status.st_size < bytes) {
        return false;
    }
    void* memory = mmap(nullptr, size_t(bytes), PROT_WRITE, MAP_SHARED, picture::servedMemoryDescriptor, 0);
    if (memory == MAP_FAILED) {
        return false;
    }
    std::memcpy(memory, pixels.constBits(), size_t(bytes));
    munmap(memory, size_t(bytes));
    return true;
}

// Fonts are made ready once the helper has waited a while for work, so that
// the first picture with text does not pay for them; never ahead of a request
// already sent, which then pays only for what it needs itself, nor in a
// helper about to be stopped.
void prepareFontsWhileIdle(bool& prepared, const picture::FontSupport& needFonts)
{
    constexpr int idleMilliseconds = 50;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (prepared || poll(&input, 1, idleMilliseconds) != 0) {
        return;
    }
    needFonts();
    QFontMetricsF(QFont(QStringLiteral("Arial"))).horizontalAdvance(QStringLiteral("Arial"));
    prepared = true;
}

int serve(int pipe, const picture::FontSupport& needFonts)
{
    bool fontsPrepared = false;
    for (;;) {
        prepareFontsWhileIdle(fontsPrepared, needFonts);
        const std::optional<QByteArray> header = readExactly(picture::servedRequestHeaderBytes);
        if (!header) {
            return 0; // the loader has closed its end
        }
        const qint64 length = picture::servedRequestLength(*header);
        const std::optional<QByteArray> file = length >= 0 ? readExactly(length) : std::nullopt;
        if (!file) {
            return 1;
        }
        picture::renewCpuAllowance();
        alarm(static_cast<unsigned>(picture::limits::metafileMilliseconds / 1000 + 1));
        const picture::LoadedPicture loaded = picture::decodeMetafile(*file, needFonts);
        alarm(0);
        const bool drawn = loaded.ok() && leavePicture(loaded.image);
        const picture::ServedAnswer answer{drawn, drawn ? quint32(loaded.image.width()) : 0,
                                           drawn ? quint32(loaded.image.height()) : 0};
        if (!writeAll(pipe, picture::servedAnswer(answer))) {
            return 1;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (fcntl(picture::servedMemoryDescriptor, F_GETFD) < 0) {
        std::fprintf(stderr, "%s: draws metafiles for the Quorvelle programs, which start it\n", argv[0]);
        return 2;
    }
    // The libraries may print; only the answers go down the pipe.
    const int pipe = dup(STDOUT_FILENO);
    if (pipe < 0 || !freopen("/dev/null", "w", stdout)) {
        return 1;
    }
    // Made only for a picture with text, or while there is time for it: most
    // clip art draws without one.
    std::unique_ptr<QGuiApplication> application;
    const picture::FontSupport needFonts = [&] {
        if (!application) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            application = std::make_unique<QGuiApplication>(argc, argv);
        }
    };
    return serve(pipe, needFonts);
}
