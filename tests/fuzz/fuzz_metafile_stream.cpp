// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// libFuzzer target: the metafile helper's request stream, served in process
// as the helper serves it (requests one after another, each file drawn and
// left in a memory file), and the same bytes read as the helper's answers
// are read by the loader.

#include "picture/MetafileServer.h"
#include "picture/MetafileStream.h"
#include "picture/PictureLimits.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Served
{
    int answers = -1;
    int pictures = -1;
};

Served served;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in fuzz_picture: left for the process's end to take.
    static QGuiApplication* const application = std::make_unique<QGuiApplication>(*argc, *argv).release();
    Q_UNUSED(application)
    served.answers = open("/dev/null", O_WRONLY | O_CLOEXEC);
    served.pictures = memfd_create("fuzz-pictures", MFD_CLOEXEC);
    // Room for the largest picture, as the loader gives it: taken only where written.
    if (served.answers < 0 || served.pictures < 0 ||
        ftruncate(served.pictures, off_t(picture::limits::maxDecodedBytes)) != 0) {
        return 1;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    picture::parseServedAnswer(bytes);

    const int requests = memfd_create("fuzz-requests", MFD_CLOEXEC);
    if (requests < 0) {
        return 0;
    }
    if (write(requests, data, size) == ssize_t(size) && lseek(requests, 0, SEEK_SET) == 0) {
        const picture::MetafileDrawing draw = [](const QByteArray& file, bool withDrawing) {
            return picture::decodeMetafile(file, {}, withDrawing);
        };
        picture::serveMetafiles({requests, served.answers, served.pictures}, draw, {});
    }
    close(requests);
    return 0;
}
