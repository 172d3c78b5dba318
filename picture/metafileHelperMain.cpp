// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-metafile: draws one WMF or EMF file after another, each read from
// standard input, the picture left in the memory file of descriptor 3 and
// its size written to standard output (MetafileStream.h). Started by the
// picture loader (MetafileHelper.h) with limits on time and memory, so that a
// decoder fault ends only this process; it ends when its input does.

#include "picture/HelperLimits.h"
#include "picture/MetafileDecoder.h"
#include "picture/MetafileServer.h"
#include "picture/MetafileStream.h"
#include "picture/PictureLimits.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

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
    const picture::MetafileDrawing draw = [&needFonts](const QByteArray& file, bool withDrawing) {
        picture::renewCpuAllowance();
        alarm(static_cast<unsigned>(picture::limits::metafileMilliseconds / 1000 + 1));
        picture::LoadedPicture loaded = picture::decodeMetafile(file, needFonts, withDrawing);
        alarm(0);
        return loaded;
    };
    return picture::serveMetafiles({STDIN_FILENO, pipe, picture::servedMemoryDescriptor}, draw, needFonts);
}
