// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "art/Artwork.h"

#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <vector>

namespace art {

namespace {

constexpr int captionModeSide = 20;
constexpr int barHeight = 2;
const QColor captionModeGround(185, 185, 185);

enum class BarAlignment { Left, Center, Right };

// A block of black bars, stacked top to bottom, that is centered on the picture.
struct BarBlock
{
    std::vector<int> lengths;
    int gap; // gray rows between two bars
    BarAlignment alignment;
};

BarBlock barBlock(CaptionMode mode)
{
    switch (mode) {
    case CaptionMode::Single:
        return {{16}, 3, BarAlignment::Left};
    case CaptionMode::Double:
        return {{16, 16}, 3, BarAlignment::Left};
    case CaptionMode::Triple:
        return {{16, 16, 16}, 3, BarAlignment::Left};
    case CaptionMode::Left:
        return {{13, 16, 12}, 2, BarAlignment::Left};
    case CaptionMode::Center:
        return {{12, 16, 10}, 2, BarAlignment::Center};
    case CaptionMode::Right:
        return {{13, 16, 12}, 2, BarAlignment::Right};
    }
    Q_UNREACHABLE();
    return {{16}, 3, BarAlignment::Left};
}

// Where an odd amount of gray is left over when centering (the two bars of
// the two-line picture leave 13 rows), the extra row or column goes below or
// to the right of the block: integer halving, as text is centered in a box.
int centered(int extent, int within)
{
    return (within - extent) / 2;
}

// One of the pictures rendered at build time as ready pixels (see the
// renderer tool): taken as they are, with no image reader, so that nothing
// at start-up makes Qt look for its image plugins. Null if the resource is
// missing or cut short.
QImage fromResource(const char* name, QImage::Format format)
{
    const QResource resource(QStringLiteral(":/art/") + QLatin1String(name) + QStringLiteral(".pixels"));
    const QByteArray bytes = resource.uncompressedData();
    constexpr qsizetype headerBytes = 8;
    if (bytes.size() < headerBytes) {
        return {};
    }
    const auto side = [&](qsizetype at) {
        const auto* b = reinterpret_cast<const uchar*>(bytes.constData() + at);
        return qint64(b[0] | b[1] << 8 | b[2] << 16 | quint32(b[3]) << 24);
    };
    const qint64 width = side(0);
    const qint64 height = side(4);
    if (width <= 0 || height <= 0 || bytes.size() != headerBytes + width * height * 4) {
        return {};
    }
    // The image must not keep pointing into the bytes, which go with this
    // function: convertToFormat shares them when the format is the same, and
    // makes pixels of its own otherwise (one copy, not two).
    const QImage inBytes(reinterpret_cast<const uchar*>(bytes.constData()) + headerBytes, int(width),
                         int(height), int(width) * 4, QImage::Format_ARGB32);
    return format == inBytes.format() ? inBytes.copy() : inBytes.convertToFormat(format);
}

} // namespace

QImage captionMode(CaptionMode mode)
{
    const BarBlock block = barBlock(mode);
    const int count = static_cast<int>(block.lengths.size());
    const int blockHeight = count * barHeight + (count - 1) * block.gap;
    const int blockWidth = *std::max_element(block.lengths.begin(), block.lengths.end());
    const int blockLeft = centered(blockWidth, captionModeSide);

    QImage image(captionModeSide, captionModeSide, QImage::Format_RGB888);
    image.fill(captionModeGround);
    QPainter painter(&image);
    int top = centered(blockHeight, captionModeSide);
    for (const int length : block.lengths) {
        int left = blockLeft;
        if (block.alignment == BarAlignment::Center) {
            left += centered(length, blockWidth);
        } else if (block.alignment == BarAlignment::Right) {
            left += blockWidth - length;
        }
        painter.fillRect(left, top, length, barHeight, Qt::black);
        top += barHeight + block.gap;
    }
    return image;
}

QIcon windowIcon()
{
    QIcon icon;
    for (const char* name : {"icon-16", "icon-32"}) {
        icon.addPixmap(QPixmap::fromImage(fromResource(name, QImage::Format_ARGB32)));
    }
    return icon;
}

QImage titleBanner(int scale)
{
    return fromResource(scale == 2 ? "banner@2x" : "banner", QImage::Format_RGB888);
}

QImage converterLogo(int scale)
{
    return fromResource(scale == 2 ? "converter-logo@2x" : "converter-logo", QImage::Format_ARGB32);
}

QImage handCursor()
{
    return fromResource("hand-cursor", QImage::Format_ARGB32);
}

QImage warningSign()
{
    return fromResource("warning-sign", QImage::Format_ARGB32_Premultiplied);
}

QImage defaultPreviewPicture()
{
    QImage image(100, 30, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(2, 2, 92, 22, Qt::black);
    return image;
}

} // namespace art
