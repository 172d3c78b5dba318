// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-metafile: decodes one WMF or EMF file read from standard input
// and writes the picture to standard output (MetafileStream.h). Exit status 0
// with a picture, 1 when the file is not a readable metafile. Started by the
// wizard with limits on time and memory, so that a decoder fault ends only
// this process. With --serve it stays, and draws one metafile after another
// (MetafileHelper.h), each under the same limits.

#include "library/picture/HelperLimits.h"
#include "library/picture/MetafileDecoder.h"
#include "library/picture/MetafileStream.h"
#include "library/picture/PictureLimits.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAllInput()
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0) {
            return {};
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, got);
        if (bytes.size() > picture::limits::maxFileBytes) {
            return {};
        }
    }
}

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

// The pixels into the shared memory file, from its start. The wizard sizes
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

int serve(int pipe, const picture::FontSupport& needFonts)
{
    for (;;) {
        const std::optional<QByteArray> header = readExactly(picture::servedRequestHeaderBytes);
        if (!header) {
            return 0; // the wizard has closed its end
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
    // The libraries may print; only the picture goes down the pipe.
    const int pipe = dup(STDOUT_FILENO);
    if (pipe < 0 || !freopen("/dev/null", "w", stdout)) {
        return 1;
    }
    // Made only for a picture with text: most clip art draws without one.
    std::unique_ptr<QGuiApplication> application;
    const picture::FontSupport needFonts = [&] {
        if (!application) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            application = std::make_unique<QGuiApplication>(argc, argv);
        }
    };
    if (argc > 1 && std::strcmp(argv[1], picture::servedHelperArgument) == 0) {
        // Kept ready, it is started well before the first picture: fonts are
        // made ready then, not when the first text is drawn.
        needFonts();
        QFontMetricsF(QFont(QStringLiteral("Arial"))).horizontalAdvance(QStringLiteral("Arial"));
        return serve(pipe, needFonts);
    }

    // The decoder stops itself at the time limit; the alarm is for a library
    // caught in a loop between two records.
    alarm(static_cast<unsigned>(picture::limits::metafileMilliseconds / 1000 + 1));

    const QByteArray bytes = readAllInput();
    if (bytes.isEmpty()) {
        return 1;
    }
    const picture::LoadedPicture loaded = picture::decodeMetafile(bytes, needFonts);
    if (!loaded.ok()) {
        return 1;
    }
    return writeAll(pipe, picture::encodePictureStream(loaded.image)) ? 0 : 1;
}
