// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/NoiseRows.h"

#include <algorithm>
#include <cmath>

namespace styles {

NoiseAxis::NoiseAxis(std::span<const double> coordinates, int octaves, double shift)
    : m_octaves(octaves), m_size(static_cast<int>(coordinates.size())),
      m_cells(std::size_t(octaves) * m_size), m_fades(std::size_t(octaves) * m_size)
{
    for (int i = 0; i < m_size; ++i) {
        double at = coordinates[std::size_t(i)];
        for (int octave = 0; octave < octaves; ++octave) {
            const double cell = std::floor(at);
            m_cells[std::size_t(octave * m_size + i)] = static_cast<int>(cell);
            m_fades[std::size_t(octave * m_size + i)] = Noise::fade(at - cell);
            at = at * 2.0 + shift;
        }
    }
}

NoiseRows::NoiseRows(const Noise& noise, NoiseAxis columns, NoiseAxis rows, Kind kind)
    : m_noise(noise), m_columns(std::move(columns)), m_rows(std::move(rows)), m_kind(kind)
{
}

void NoiseRows::row(int y, std::span<double> out) const
{
    const int width = m_columns.size();
    const int octaves = m_kind == Kind::Smooth ? 1 : std::min(m_columns.octaves(), m_rows.octaves());
    std::vector<double> upper;
    std::vector<double> lower;
    double weight = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int* cells = m_columns.cells(octave);
        const double* fades = m_columns.fades(octave);
        const int cellY = m_rows.cells(octave)[y];
        const double fadeY = m_rows.fades(octave)[y];
        // Columns run left to right, so their cells do too.
        const int first = cells[0];
        const int count = cells[width - 1] - first + 2;
        upper.resize(std::size_t(count));
        lower.resize(std::size_t(count));
        const std::uint32_t upperHash = m_noise.rowHash(cellY);
        const std::uint32_t lowerHash = m_noise.rowHash(cellY + 1);
        for (int i = 0; i < count; ++i) {
            upper[std::size_t(i)] = Noise::latticeInRow(first + i, upperHash);
            lower[std::size_t(i)] = Noise::latticeInRow(first + i, lowerHash);
        }
        const double* top = upper.data() - first;
        const double* bottom = lower.data() - first;
        for (int x = 0; x < width; ++x) {
            const int c = cells[x];
            const double tx = fades[x];
            const double above = top[c] + (top[c + 1] - top[c]) * tx;
            const double below = bottom[c] + (bottom[c + 1] - bottom[c]) * tx;
            const double value = above + (below - above) * fadeY;
            if (m_kind == Kind::Smooth) {
                out[std::size_t(x)] = value;
            } else if (octave == 0) {
                out[std::size_t(x)] = value * weight;
            } else {
                out[std::size_t(x)] += value * weight;
            }
        }
        total += weight;
        weight *= 0.5;
    }
    if (m_kind == Kind::Fractal) {
        for (double& value : out.first(std::size_t(width))) {
            value /= total;
        }
    }
}

} // namespace styles
