// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/SvgPictureCache.h"

#include "vector/EmbeddedPng.h"

#include <QMutexLocker>
#include <algorithm>

namespace vector {

namespace {

SvgPictureCache::DrawingKey drawingKey(const styles::StyleSpec& style, const styles::StyleDrawing& drawing)
{
    return {&style,        drawing.size,  quint64(drawing.tint.toRgb().rgba64()),
            drawing.scale, drawing.state, drawing.underLightCaption};
}

} // namespace

QByteArray pictureDataAddress(const QImage& picture)
{
    const QByteArray png = embeddedPng(picture);
    return png.isEmpty() ? QByteArray() : "data:image/png;base64," + png.toBase64();
}

std::optional<DrawnBackground> SvgPictureCache::background(const styles::StyleSpec& style,
                                                           const styles::StyleDrawing& drawing)
{
    const DrawingKey key = drawingKey(style, drawing);
    const QMutexLocker lock(&m_mutex);
    if (const DrawnBackground* kept = m_backgrounds.object(key)) {
        return *kept;
    }
    return std::nullopt;
}

void SvgPictureCache::keepBackground(const styles::StyleSpec& style, const styles::StyleDrawing& drawing,
                                     const DrawnBackground& drawn)
{
    const DrawingKey key = drawingKey(style, drawing);
    const QMutexLocker lock(&m_mutex);
    m_backgrounds.insert(key, new DrawnBackground(drawn), std::max<qsizetype>(1, drawn.document.byteSize()));
}

QByteArray SvgPictureCache::address(const QImage& picture)
{
    const qint64 key = picture.cacheKey();
    {
        const QMutexLocker lock(&m_mutex);
        if (const QByteArray* kept = m_addresses.object(key)) {
            return *kept;
        }
    }
    // Encoded outside the lock, so other threads go on meanwhile (two may
    // encode the same picture once, and keep either).
    const QByteArray encoded = pictureDataAddress(picture);
    const QMutexLocker lock(&m_mutex);
    m_addresses.insert(key, new QByteArray(encoded), std::max<qsizetype>(1, encoded.size()));
    return encoded;
}

QByteArray SvgPictureCache::fontAttributes(const QFont& font, const std::function<QByteArray()>& make)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (const QByteArray* kept = m_fontAttributes.object(font)) {
            return *kept;
        }
    }
    const QByteArray made = make();
    const QMutexLocker lock(&m_mutex);
    m_fontAttributes.insert(font, new QByteArray(made));
    return made;
}

} // namespace vector
