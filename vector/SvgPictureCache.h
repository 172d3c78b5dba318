// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "styles/StylePainter.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QMutex>

namespace vector {

// What the SVGs of one run share: each library surface (grain, texture)
// drawn once and each embedded picture encoded once, however many buttons
// show them, as a batch whose rows repeat a style does. Kept up to a few
// megabytes, the least recently used going first; safe to use from several
// threads at once.
class SvgPictureCache
{
public:
    // The style's surface for the drawing (see styles::styleSurface).
    QImage surface(const styles::StyleSpec& style, const styles::StyleDrawing& drawing);

    // "data:image/png;base64,..." of the picture, the same picture being
    // the same image data (QImage::cacheKey); empty if it could not be
    // encoded.
    QByteArray address(const QImage& picture);

private:
    QMutex m_mutex;
    QCache<QByteArray, QImage> m_surfaces{16 * 1024 * 1024};
    QCache<qint64, QByteArray> m_addresses{16 * 1024 * 1024};
};

// A data address for the picture, without a cache.
QByteArray pictureDataAddress(const QImage& picture);

} // namespace vector
