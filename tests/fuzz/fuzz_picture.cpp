// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// libFuzzer target: every decoder of the picture loader, in process, so that a
// crash or hang in any of them shows here rather than in the helper's exit
// status. The format comes from the content, as in the wizard.

#include "picture/MetafileDecoder.h"
#include "picture/PictureFormat.h"
#include "picture/RasterDecoder.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts, for the metafiles' text, need an application object. It is
    // left for the process's end to take: libFuzzer exits from inside a run,
    // and tearing Qt down in the exit handlers crashes the harness itself.
    static QGuiApplication* const application = std::make_unique<QGuiApplication>(*argc, *argv).release();
    Q_UNUSED(application)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    switch (picture::pictureFamily(bytes)) {
    case picture::PictureFamily::Wmf:
        picture::decodeWmf(bytes);
        break;
    case picture::PictureFamily::Emf:
        picture::decodeEmf(bytes);
        break;
    case picture::PictureFamily::Raster:
        picture::decodeRaster(bytes);
        break;
    }
    return 0;
}
