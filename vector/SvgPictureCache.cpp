// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/SvgPictureCache.h"

#include "vector/EmbeddedPng.h"

#include <QMutexLocker>
#include <algorithm>

namespace vector {

namespace {

// Everything the surface's pixels follow from.
QByteArray surfaceKey(const styles::StyleSpec& style, const styles::StyleDrawing& drawing)
{
    const QRgba64 tint = drawing.tint.toRgb().rgba64();
    return QByteArray(style.set) + '/' + style.name + ' ' + QByteArray::number(drawing.size.width()) + 'x' +
           QByteArray::number(drawing.size.height()) + ' ' + QByteArray::number(quint64(tint), 16) + ' ' +
           QByteArray::number(drawing.scale) + ' ' + QByteArray::number(int(drawing.state)) +
           (drawing.underLightCaption ? " light" : "");
}

} // namespace

QByteArray pictureDataAddress(const QImage& picture)
{
    const QByteArray png = embeddedPng(picture);
    return png.isEmpty() ? QByteArray() : "data:image/png;base64," + png.toBase64();
}

QImage SvgPictureCache::surface(const styles::StyleSpec& style, const styles::StyleDrawing& drawing)
{
    if (!styles::hasSurface(style)) {
        return {};
    }
    const QByteArray key = surfaceKey(style, drawing);
    {
        const QMutexLocker lock(&m_mutex);
        if (const QImage* kept = m_surfaces.object(key)) {
            return *kept;
        }
    }
    // Drawn outside the lock: other threads go on meanwhile (two may draw the
    // same surface once at the start, and keep either).
    const QImage drawn = styles::styleSurface(style, drawing);
    const QMutexLocker lock(&m_mutex);
    if (const QImage* kept = m_surfaces.object(key)) {
        return *kept;
    }
    m_surfaces.insert(key, new QImage(drawn), std::max<qsizetype>(1, drawn.sizeInBytes()));
    return drawn;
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
    const QByteArray encoded = pictureDataAddress(picture);
    const QMutexLocker lock(&m_mutex);
    m_addresses.insert(key, new QByteArray(encoded), std::max<qsizetype>(1, encoded.size()));
    return encoded;
}

} // namespace vector
