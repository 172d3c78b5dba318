// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "picture/RasterDecoder.h"

#include "picture/BmpChecks.h"
#include "picture/BmpVariants.h"
#include "picture/IconChoice.h"
#include "picture/PictureFormat.h"
#include "picture/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

namespace picture {

namespace {

// libjpeg fills a cut-off scan with grey and reports it only as a warning.
// Every complete JPEG ends its last scan with the end-of-image marker; an
// embedded thumbnail's marker lies before the main scan and does not count.
QString jpegProblem(const QByteArray& bytes)
{
    const qsizetype lastScan = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xDA"));
    const qsizetype lastEnd = bytes.lastIndexOf(QByteArrayLiteral("\xFF\xD9"));
    if (lastScan < 0 || lastEnd < lastScan) {
        return QStringLiteral("The JPEG data is cut short");
    }
    return QString();
}

// An icon file holds several images; the largest one is the picture.
int largestImage(QImageReader& reader)
{
    int best = 0;
    qint64 bestArea = -1;
    const int count = reader.imageCount();
    for (int index = 0; index < count; ++index) {
        if (!reader.jumpToImage(index)) {
            break;
        }
        const QSize size = reader.size();
        const qint64 area = qint64(size.width()) * qAbs(size.height());
        if (area > bestArea) {
            bestArea = area;
            best = index;
        }
    }
    return best;
}

} // namespace

LoadedPicture decodeRaster(const QByteArray& file)
{
    const char* const format = rasterReaderFormat(file);
    if (format == nullptr) {
        return LoadedPicture::refused(QStringLiteral("Not a picture this program reads"));
    }
    const QByteArrayView kind(format);
    QByteArray bytes = file;
    int paletteSize = -1;
    if (kind == "bmp") {
        BmpCheck check = checkBmp(bytes);
        if (check.tooLarge) {
            return LoadedPicture::beyondBounds(check.problem);
        }
        if (!check.problem.isEmpty()) {
            return LoadedPicture::refused(check.problem);
        }
        if (!check.repaired.isEmpty()) {
            bytes = std::move(check.repaired);
        }
        BmpVariant variant = normalizeBmp(bytes);
        if (!variant.decoded.isNull()) {
            return {std::move(variant.decoded), QString()};
        }
        bytes = std::move(variant.bytes);
        paletteSize = variant.paletteSize;
    } else if (kind == "ico") {
        if (QByteArray single = chosenIconImage(bytes); !single.isEmpty()) {
            bytes = std::move(single);
        }
    } else if (kind == "jpeg") {
        if (const QString problem = jpegProblem(bytes); !problem.isEmpty()) {
            return LoadedPicture::refused(problem);
        }
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the reader for the format found: Qt would otherwise try every
    // plugin it has on a file that fails the first.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(static_cast<int>(limits::maxDecodedBytes / (1024 * 1024)));
    if (!reader.canRead()) {
        return LoadedPicture::refused(QStringLiteral("Not a picture this program reads"));
    }
    if (reader.imageCount() > 1) {
        const int index = largestImage(reader);
        if (!reader.jumpToImage(index)) {
            return LoadedPicture::refused(reader.errorString());
        }
    }
    // A top-down BMP reports a negative height.
    const QSize claimed = reader.size();
    if (claimed.width() > 0) {
        if (!limits::sizeAllowed(claimed.width(), qAbs(claimed.height()))) {
            return LoadedPicture::beyondBounds(
                QStringLiteral("The picture is larger than this program reads"));
        }
    }

    QImage image = reader.read();
    if (image.isNull()) {
        return LoadedPicture::refused(reader.errorString());
    }
    if (!limits::sizeAllowed(image.width(), image.height())) {
        return LoadedPicture::beyondBounds(QStringLiteral("The picture is larger than this program reads"));
    }
    if (const QString problem = paletteProblem(image, paletteSize); !problem.isEmpty()) {
        return LoadedPicture::refused(problem);
    }
    return {std::move(image), QString()};
}

} // namespace picture
