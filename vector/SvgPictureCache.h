// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "styles/StylePainter.h"
#include "vector/SvgDocument.h"

#include <QByteArray>
#include <QCache>
#include <QFont>
#include <QHashFunctions>
#include <QImage>
#include <QMutex>
#include <functional>
#include <optional>

namespace vector {

// A library style's background as drawn into a document: the document just
// after, and whether the painter was left antialiasing (what the shapes drawn
// next inherit).
struct DrawnBackground
{
    SvgDocument document;
    bool antialiased = true;
};

// What the SVGs of one run share: each library style's background drawn
// once for each size, colour and state (with its grain or texture), and each
// embedded picture encoded once, however many buttons show them, as a batch
// whose rows repeat a style does. Kept up to a few megabytes, the least
// recently used going first; safe to use from several threads at once.
class SvgPictureCache
{
public:
    // The background of the style in that drawing, if it was kept.
    std::optional<DrawnBackground> background(const styles::StyleSpec& style,
                                              const styles::StyleDrawing& drawing);
    void keepBackground(const styles::StyleSpec& style, const styles::StyleDrawing& drawing,
                        const DrawnBackground& drawn);

    // "data:image/png;base64,..." of the picture, the same picture being
    // the same image data (QImage::cacheKey); empty if it could not be
    // encoded.
    QByteArray address(const QImage& picture);

    // The caption's font attributes for the font, made by make where they
    // were not kept.
    QByteArray fontAttributes(const QFont& font, const std::function<QByteArray()>& make);

    // Everything a library style's drawing follows from; the style is one of
    // the style table's, which lives as long as the program.
    struct DrawingKey
    {
        const styles::StyleSpec* style;
        QSize size;
        quint64 tint;
        int scale;
        styles::StyleState state;
        bool underLightCaption;
        bool operator==(const DrawingKey&) const = default;
        friend size_t qHash(const DrawingKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.style, key.size.width(), key.size.height(), key.tint, key.scale,
                              int(key.state), key.underLightCaption);
        }
    };

private:
    QMutex m_mutex;
    QCache<DrawingKey, DrawnBackground> m_backgrounds{16 * 1024 * 1024};
    QCache<qint64, QByteArray> m_addresses{8 * 1024 * 1024};
    QCache<QFont, QByteArray> m_fontAttributes{64}; // a few fonts a run
};

// A data address for the picture, without a cache.
QByteArray pictureDataAddress(const QImage& picture);

} // namespace vector
