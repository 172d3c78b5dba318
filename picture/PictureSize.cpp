// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/PictureSize.h"

#include "picture/PictureFormat.h"

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>

namespace picture {

std::optional<QSize> headerSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    constexpr qint64 signatureBytes = 64;
    const QByteArray start = file.peek(signatureBytes);
    if (pictureFamily(start) != PictureFamily::Raster) {
        return std::nullopt;
    }
    const char* const format = rasterReaderFormat(start);
    if (format == nullptr || QByteArrayView(format) == "ico") {
        return std::nullopt;
    }
    // Only the reader for the format found, reading only as far as its header.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    QSize size = reader.size();
    if (size.width() <= 0 || size.height() == 0) {
        return std::nullopt;
    }
    size.setHeight(qAbs(size.height())); // a top-down BMP says a negative height
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) {
        size.transpose();
    }
    return size;
}

} // namespace picture
