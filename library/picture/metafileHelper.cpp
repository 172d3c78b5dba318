// quorvelle-metafile: decodes one WMF or EMF file read from standard input
// and writes the picture to standard output (MetafileStream.h). Exit status 0
// with a picture, 1 when the file is not a readable metafile. Started by the
// wizard for every metafile, with limits on time and memory, so that a
// decoder fault ends only this process.

#include "library/picture/MetafileDecoder.h"
#include "library/picture/MetafileStream.h"
#include "library/picture/PictureLimits.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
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

} // namespace

int main(int argc, char** argv)
{
    // The libraries may print; only the picture goes down the pipe.
    const int pipe = dup(STDOUT_FILENO);
    if (pipe < 0 || !freopen("/dev/null", "w", stdout)) {
        return 1;
    }
    // The decoder stops itself at the time limit; the alarm is for a library
    // caught in a loop between two records.
    alarm(static_cast<unsigned>(picture::limits::metafileMilliseconds / 1000 + 1));

    const QByteArray bytes = readAllInput();
    if (bytes.isEmpty()) {
        return 1;
    }
    // Made only for a picture with text: most clip art draws without one.
    std::unique_ptr<QGuiApplication> application;
    const auto needFonts = [&] {
        if (!application) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            application = std::make_unique<QGuiApplication>(argc, argv);
        }
    };
    const picture::LoadedPicture loaded = picture::decodeMetafile(bytes, needFonts);
    if (!loaded.ok()) {
        return 1;
    }
    return writeAll(pipe, picture::encodePictureStream(loaded.image)) ? 0 : 1;
}
