// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>

namespace styles {

// A picture large enough to pay for it is painted in tiles of whole rows,
// each by a painter of its own, side by side on several threads. The tiles
// follow from the size alone, never from the threads, so that how the work
// is shared never shows; a library style at its own size, even at 3x, is one
// tile.
class PictureTiles
{
public:
    static constexpr long long smallestTiledPixels = 256 * 1024;
    // Each tile paints every shape again through its clip, so tiles of shapes
    // alone are tall; a tile of a style with a surface (grain, a texture)
    // also draws its own rows of the surface, by far the most of its work,
    // so those tiles are short, to share it out evenly.
    static constexpr int rowsPerShapeTile = 128;
    static constexpr int rowsPerSurfaceTile = 16;

    PictureTiles(const QSize& size, int rowsPerTile)
        : m_size(size), m_rowsPerTile(rowsPerTile),
          m_count(static_cast<long long>(size.width()) * size.height() >= smallestTiledPixels
                      ? std::max(1, (size.height() + rowsPerTile - 1) / rowsPerTile)
                      : 1)
    {
    }

    int count() const { return m_count; }

    // The tile's rows, the picture's whole width.
    QRect rowsOf(int tile) const
    {
        if (m_count == 1) {
            return QRect(QPoint(0, 0), m_size);
        }
        const int top = tile * m_rowsPerTile;
        return QRect(0, top, m_size.width(), std::min(m_rowsPerTile, m_size.height() - top));
    }

private:
    QSize m_size;
    int m_rowsPerTile;
    int m_count;
};

} // namespace styles
