// EMF: libemf2svg turns the records into SVG, QtSvg draws that.

#include "library/picture/MetafileDecoder.h"
#include "library/picture/PictureLimits.h"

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
            qFromLittleEndian<quint32>(d + 48)};
}

// The picture's size: its bounds in reference-device pixels, which the
// records are drawn in; the frame (at 96 DPI) where the bounds are empty.
QSize displaySize(const EmfHeader& h)
{
    const qint64 width = qint64(h.boundsRight) - h.boundsLeft + 1;
    const qint64 height = qint64(h.boundsBottom) - h.boundsTop + 1;
    if (width > 1 && height > 1) {
        return {static_cast<int>(std::min<qint64>(width, INT32_MAX)),
                static_cast<int>(std::min<qint64>(height, INT32_MAX))};
    }
    const double frameWidth = (double(h.frameRight) - h.frameLeft) / 2540.0 * 96.0;
    const double frameHeight = (double(h.frameBottom) - h.frameTop) / 2540.0 * 96.0;
    if (frameWidth < 1 || frameHeight < 1 || frameWidth > INT32_MAX || frameHeight > INT32_MAX) {
        return {};
    }
    return {static_cast<int>(std::lround(frameWidth)), static_cast<int>(std::lround(frameHeight))};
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
    const QSize size = displaySize(header);
    if (!size.isValid() || !limits::sizeAllowed(size.width(), size.height())) {
        return LoadedPicture::refused(QStringLiteral("The EMF picture has no usable size"));
    }

    QByteArray records = bytes; // the converter wants writable memory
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
    // One SVG unit is one pixel of the bounds, drawn from their top-left
    // corner; the SVG's own size is the bounds less their last pixel.
    const QSize svgSize = renderer.defaultSize();
    painter.setClipRect(image.rect());
    renderer.render(&painter, QRectF(0, 0, svgSize.width() > 0 ? svgSize.width() : size.width(),
                                     svgSize.height() > 0 ? svgSize.height() : size.height()));
    painter.end();
    return {std::move(image), QString()};
}

} // namespace picture
