// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "styles/Noise.h"

#include <limits>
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
    // Where each run of columns in one cell starts, in order; the last run
    // ends at size(). Coordinates must rise along the axis.
    std::span<const int> runStarts(int octave) const { return m_runStarts[std::size_t(octave)]; }

private:
    int m_octaves;
    int m_size;
    std::vector<int> m_cells;    // octave by octave
    std::vector<double> m_fades; // octave by octave
    std::vector<std::vector<int>> m_runStarts;
};

// Noise::smooth, or Noise::fractal over the axes' octaves, over a whole
// surface: exactly the same values, read a row at a time through a
// NoiseRowCursor, with each lattice value of a row computed once.
class NoiseRows
{
public:
    enum class Kind { Smooth, Fractal };

    NoiseRows(const Noise& noise, NoiseAxis columns, NoiseAxis rows, Kind kind);

    int width() const { return m_columns.size(); }

private:
    friend class NoiseRowCursor;

    int octaves() const;
    // The noise along lattice row cellY of an octave, interpolated between
    // its lattice points at every column.
    void latticeRow(int octave, int cellY, std::vector<double>& lattice, double* out) const;

    Noise m_noise;
    NoiseAxis m_columns;
    NoiseAxis m_rows;
    Kind m_kind;
};

// The rows of a NoiseRows as a band of a surface asks for them, top to
// bottom: each octave keeps the two lattice rows it last interpolated along
// x, so the pixel rows between the same two lattice rows (most of them, at
// the low octaves) only blend the two, and the next pair shares one of them.
// The values are Noise::smooth's or Noise::fractal's, bit for bit, asked in
// any order.
class NoiseRowCursor
{
public:
    explicit NoiseRowCursor(const NoiseRows& rows);

    const std::vector<double>& at(int y);

private:
    struct Octave
    {
        int cell = std::numeric_limits<int>::min(); // of the upper row
        std::vector<double> upper;
        std::vector<double> lower;
    };

    const NoiseRows* m_rows;
    std::vector<Octave> m_octaves;
    std::vector<double> m_lattice; // scratch for one lattice row
    std::vector<double> m_values;
};

} // namespace styles
