// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>

namespace styles {

// A picture large enough to pay for it is painted in tiles of whole rows,
// each by a painter of its own, side by side on several threads. The tiles
// follow from the size and the kind of style alone, never from the threads,
// and every tile paints the very pixels the whole painting would, so how the
// work is shared never shows.
class PictureTiles
{
public:
    // How a kind of style is best cut. Each tile paints every shape again
    // through its clip, so a style of shapes alone is cut only when large,
    // into tall tiles. A tile of a style with a surface (grain, a texture)
    // also draws its own rows of the surface, by far the most of its work,
    // so such a style is cut even when of middle size, into short tiles that
    // share the work out evenly.
    struct Cut
    {
        long long smallestTiledPixels;
        int rowsPerTile;
    };
    static constexpr Cut shapeCut{256 * 1024, 128};
    static constexpr Cut surfaceCut{32 * 1024, 16};

    PictureTiles(const QSize& size, const Cut& cut)
        : m_size(size), m_rowsPerTile(cut.rowsPerTile),
          m_count(static_cast<long long>(size.width()) * size.height() >= cut.smallestTiledPixels
                      ? std::max(1, (size.height() + cut.rowsPerTile - 1) / cut.rowsPerTile)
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
