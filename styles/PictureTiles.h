// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QSize>
#include <algorithm>

namespace styles {

// A picture large enough to pay for it is painted in tiles of whole rows,
// each with its own painter, side by side on several threads. The tiles
// follow from the size alone, never from the threads, so the pixels are the
// same on any machine and at any load. A library style at its own size, even
// at 3x, stays one tile and is painted exactly as it always was.
class PictureTiles
{
public:
    static constexpr long long smallestTiledPixels = 256 * 1024;
    static constexpr int rowsPerTile = 64;

    explicit PictureTiles(const QSize& size)
        : m_rows(size.height()),
          m_count(static_cast<long long>(size.width()) * size.height() >= smallestTiledPixels
                      ? std::max(1, (size.height() + rowsPerTile - 1) / rowsPerTile)
                      : 1)
    {
    }

    int count() const { return m_count; }

    struct Rows
    {
        int top;
        int count;
    };
    Rows rowsOf(int tile) const
    {
        if (m_count == 1) {
            return {0, m_rows};
        }
        const int top = tile * rowsPerTile;
        return {top, std::min(rowsPerTile, m_rows - top)};
    }

private:
    int m_rows;
    int m_count;
};

} // namespace styles
