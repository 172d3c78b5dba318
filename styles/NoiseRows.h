// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "styles/Noise.h"

#include <span>
#include <vector>

namespace styles {

// One axis of a noise term over a surface: for every column (or row), the
// lattice cell and the faded fraction of each octave. Noise whose x comes
// from the column alone and y from the row alone shares the x half of its
// work among all rows and the y half among all pixels of a row.
class NoiseAxis
{
public:
    // coordinates: the first octave's coordinate of each column; each further
    // octave doubles it and adds shift, as Noise::fractal does (17.3 for x,
    // 5.9 for y).
    NoiseAxis(std::span<const double> coordinates, int octaves, double shift);

    int octaves() const { return m_octaves; }
    int size() const { return m_size; }
    const int* cells(int octave) const { return m_cells.data() + octave * m_size; }
    const double* fades(int octave) const { return m_fades.data() + octave * m_size; }

private:
    int m_octaves;
    int m_size;
    std::vector<int> m_cells;    // octave by octave
    std::vector<double> m_fades; // octave by octave
};

// Noise::smooth, or Noise::fractal over the axes' octaves, for a whole row at
// once: exactly the same values, worked out with each lattice value of the
// row computed once.
class NoiseRows
{
public:
    enum class Kind { Smooth, Fractal };

    NoiseRows(const Noise& noise, NoiseAxis columns, NoiseAxis rows, Kind kind);

    // The values of row y into out, one per column.
    void row(int y, std::span<double> out) const;

private:
    Noise m_noise;
    NoiseAxis m_columns;
    NoiseAxis m_rows;
    Kind m_kind;
};

} // namespace styles
