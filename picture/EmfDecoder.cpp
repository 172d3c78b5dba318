// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// EMF: libemf2svg turns the records into SVG, QtSvg draws that.

#include "picture/EmfRecordFilter.h"
#include "picture/EmfRecordSizes.h"
#include "picture/MetafileDecoder.h"
#include "picture/PictureLimits.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <emf2svg.h>
#include <memory>

namespace picture {

namespace {

struct EmfHeader
{
    qint32 boundsLeft, boundsTop, boundsRight, boundsBottom; // device pixels, inclusive
    qint32 frameLeft, frameTop, frameRight, frameBottom;     // 0.01 mm
    quint32 headerBytes;
    quint32 fileBytes;
    qint32 devicePixelsX, devicePixelsY;           // the reference device
    qint32 deviceMillimetresX, deviceMillimetresY; // the same in millimetres
};

EmfHeader readHeader(const QByteArray& bytes)
{
    const char* d = bytes.constData();
    const auto s32 = [d](int at) { return qFromLittleEndian<qint32>(d + at); };
    return {s32(8),
            s32(12),
            s32(16),
            s32(20),
            s32(24),
            s32(28),
            s32(32),
            s32(36),
            qFromLittleEndian<quint32>(d + 4),
            qFromLittleEndian<quint32>(d + 48),
            s32(72),
            s32(76),
            s32(80),
            s32(84)};
}

constexpr double frameUnitsPerInch = 2540.0; // the frame is in 0.01 mm
constexpr double shownDpi = 96.0;

qint64 boundsWidth(const EmfHeader& h)
{
    return qint64(h.boundsRight) - h.boundsLeft + 1;
}
qint64 boundsHeight(const EmfHeader& h)
{
    return qint64(h.boundsBottom) - h.boundsTop + 1;
}

// The picture's size: its frame (both edges inclusive) at 96 DPI, as the
// picture's author laid it out on paper; the bounds, in reference-device
// pixels, where the frame is empty.
QSize displaySize(const EmfHeader& h)
{
    const double frameWidth = (double(h.frameRight) - h.frameLeft + 1) / frameUnitsPerInch * shownDpi;
    const double frameHeight = (double(h.frameBottom) - h.frameTop + 1) / frameUnitsPerInch * shownDpi;
    if (frameWidth >= 1 && frameHeight >= 1 && frameWidth <= INT32_MAX && frameHeight <= INT32_MAX) {
        return {static_cast<int>(std::lround(frameWidth)), static_cast<int>(std::lround(frameHeight))};
    }
    if (boundsWidth(h) > 1 && boundsHeight(h) > 1) {
        return {static_cast<int>(std::min<qint64>(boundsWidth(h), INT32_MAX)),
                static_cast<int>(std::min<qint64>(boundsHeight(h), INT32_MAX))};
    }
    return {};
}

// Where one axis of the SVG (reference-device pixels counted from the
// bounds' first one) lands in the picture: device pixels become 0.01 mm by
// the reference device's size, then pixels at 96 DPI counted from the frame.
// A drawing whose bounds lie outside its own frame (some writers record the
// frame at the origin whatever they draw) is put at the picture's corner.
struct Axis
{
    double scale;
    double offset;
};

Axis axisFor(qint32 boundsFirst, qint64 boundsExtent, qint32 frameFirst, qint32 pixels, qint32 millimetres,
             int shown)
{
    const double frameUnitsPerPixel =
        pixels > 0 && millimetres > 0 ? double(millimetres) * 100.0 / pixels : frameUnitsPerInch / shownDpi;
    const double scale = frameUnitsPerPixel / frameUnitsPerInch * shownDpi;
    const double offset = (boundsFirst * frameUnitsPerPixel - frameFirst) / frameUnitsPerInch * shownDpi;
    const double slack = 2.0;
    const bool inside = offset >= -slack && offset + boundsExtent * scale <= shown + slack;
    return {scale, inside ? offset : 0.0};
}

struct FreeDeleter
{
    void operator()(char* p) const { std::free(p); }
};

} // namespace

LoadedPicture decodeEmf(const QByteArray& bytes, const FontSupport& needFonts)
{
    if (bytes.size() < 88) {
        return LoadedPicture::refused(QStringLiteral("The EMF header is cut short"));
    }
    const EmfHeader header = readHeader(bytes);
    if (header.headerBytes < 88 || header.headerBytes > quint32(bytes.size())) {
        return LoadedPicture::refused(QStringLiteral("The EMF header is damaged"));
    }
    if (header.fileBytes > quint32(bytes.size())) {
        return LoadedPicture::refused(QStringLiteral("The EMF file is cut short"));
    }
    // The description string must lie inside the header record.
    const quint64 descriptionChars = qFromLittleEndian<quint32>(bytes.constData() + 60);
    const quint64 descriptionOffset = qFromLittleEndian<quint32>(bytes.constData() + 64);
    if (descriptionChars > 0 && descriptionOffset + descriptionChars * 2 > header.headerBytes) {
        return LoadedPicture::refused(QStringLiteral("The EMF header is damaged"));
    }
    if (const QString problem = emfRecordProblem(bytes); !problem.isEmpty()) {
        return LoadedPicture::refused(problem);
    }
    const QSize size = displaySize(header);
    if (!size.isValid() || !limits::sizeAllowed(size.width(), size.height())) {
        return LoadedPicture::refused(QStringLiteral("The EMF picture has no usable size"));
    }

    // The converter wants writable memory, and the records as it reads them.
    const Axis across = axisFor(header.boundsLeft, boundsWidth(header), header.frameLeft,
                                header.devicePixelsX, header.deviceMillimetresX, size.width());
    QByteArray records = normalizedForConverter(bytes, across.scale);
    if (records.isEmpty()) {
        records = bytes; // not well formed: the converter says how
    }
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    options.emfplus = true;
    char* rawSvg = nullptr;
    size_t svgLength = 0;
    const int converted =
        emf2svg(records.data(), static_cast<size_t>(records.size()), &rawSvg, &svgLength, &options);
    const std::unique_ptr<char, FreeDeleter> svg(rawSvg);
    if (converted == 0 || !svg || svgLength == 0) {
        return LoadedPicture::refused(QStringLiteral("The EMF records are damaged"));
    }

    const QByteArray drawing(svg.get(), static_cast<qsizetype>(svgLength));
    if (needFonts && drawing.contains("<text")) {
        needFonts();
    }
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        return LoadedPicture::refused(QStringLiteral("The EMF records are damaged"));
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(image.rect());
    const QSize svgSize = renderer.defaultSize();
    const qint64 svgWidth = svgSize.width() > 0 ? svgSize.width() : boundsWidth(header);
    const qint64 svgHeight = svgSize.height() > 0 ? svgSize.height() : boundsHeight(header);
    const Axis x = axisFor(header.boundsLeft, svgWidth, header.frameLeft, header.devicePixelsX,
                           header.deviceMillimetresX, size.width());
    const Axis y = axisFor(header.boundsTop, svgHeight, header.frameTop, header.devicePixelsY,
                           header.deviceMillimetresY, size.height());
    painter.translate(x.offset, y.offset);
    painter.scale(x.scale, y.scale);
    renderer.render(&painter, QRectF(0, 0, double(svgWidth), double(svgHeight)));
    painter.end();
    LoadedPicture loaded{std::move(image), QString()};
    loaded.drawing = render::VectorDrawing::of(
        drawing, QRectF(x.offset, y.offset, double(svgWidth) * x.scale, double(svgHeight) * y.scale));
    return loaded;
}

} // namespace picture
