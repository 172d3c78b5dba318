// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/CaptionIcon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace render {

const IconDrawing* CaptionIcon::drawingFor(int devicePixels) const
{
    const IconDrawing* best = nullptr;
    const IconDrawing* anySize = nullptr;
    const IconDrawing* largest = nullptr;
    for (const IconDrawing& drawing : drawings) {
        if (drawing.designedFor <= 0) {
            anySize = anySize ? anySize : &drawing;
            continue;
        }
        if (drawing.designedFor >= devicePixels && (!best || drawing.designedFor < best->designedFor)) {
            best = &drawing;
        }
        if (!largest || drawing.designedFor > largest->designedFor) {
            largest = &drawing;
        }
    }
    if (best) {
        return best;
    }
    return anySize ? anySize : largest;
}

bool CaptionIcon::operator==(const CaptionIcon& other) const
{
    return source == other.source && drawings == other.drawings &&
           (picture.cacheKey() == other.picture.cacheKey() || picture == other.picture) &&
           aspect == other.aspect && symbolic == other.symbolic && position == other.position &&
           size == other.size;
}

std::optional<QImage> IconDrawingCache::find(const QSize& pixels, QRgb color) const
{
    const std::scoped_lock lock(m_mutex);
    for (const Kept& kept : m_kept) {
        if (kept.pixels == pixels && kept.color == color) {
            return kept.drawn;
        }
    }
    return std::nullopt;
}

void IconDrawingCache::keep(const QSize& pixels, QRgb color, const QImage& drawn)
{
    const std::scoped_lock lock(m_mutex);
    if (m_kept.size() >= most) {
        m_kept.removeFirst();
    }
    m_kept.append({pixels, color, drawn});
}

namespace {

QImage drawIcon(const CaptionIcon& icon, const QSize& devicePixels, const QColor& color)
{
    QImage drawn(devicePixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const IconDrawing* drawing = icon.drawingFor(devicePixels.height())) {
        // A renderer of its own for each drawing: it is not shared between
        // threads, and parsing a theme icon costs less than drawing it.
        QSvgRenderer renderer(drawing->svg);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    } else {
        const QImage scaled =
            icon.picture.scaled(devicePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(QPointF((devicePixels.width() - scaled.width()) / 2.0,
                                  (devicePixels.height() - scaled.height()) / 2.0),
                          scaled);
    }
    if (icon.symbolic) {
        // The shape keeps its coverage; its colour becomes the caption's.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(drawn.rect(), color);
    }
    painter.end();
    return drawn;
}

} // namespace

QImage drawnIcon(const CaptionIcon& icon, const QSize& devicePixels, const QColor& color)
{
    if (devicePixels.isEmpty() || icon.isNull()) {
        return {};
    }
    // Only a symbolic icon's drawing depends on the colour.
    const QRgb key = icon.symbolic ? color.rgba() : 0;
    if (icon.drawn) {
        if (std::optional<QImage> kept = icon.drawn->find(devicePixels, key)) {
            return *kept;
        }
    }
    QImage drawn = drawIcon(icon, devicePixels, color);
    if (icon.drawn) {
        icon.drawn->keep(devicePixels, key, drawn);
    }
    return drawn;
}

QString iconPositionName(IconPosition position)
{
    switch (position) {
    case IconPosition::Before:
        break;
    case IconPosition::After:
        return QStringLiteral("after");
    case IconPosition::Above:
        return QStringLiteral("above");
    }
    return QStringLiteral("before");
}

} // namespace render
