// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/NoiseRows.h"

#include "styles/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace styles {

namespace {

// The loops of a row, each over contiguous columns, so each is vectorised.

QUORVELLE_PIXEL_LOOP void interpolateEachColumn(double* out, int width, const double* at, const int* cells,
                                                const double* fades)
{
    for (int x = 0; x < width; ++x) {
        const int c = cells[x];
        out[x] = at[c] + (at[c + 1] - at[c]) * fades[x];
    }
}

// The same sums, with each run's two lattice values taken once.
QUORVELLE_PIXEL_LOOP void interpolateRuns(double* out, int width, const double* at, const int* cells,
                                          const double* fades, std::span<const int> runs)
{
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const int start = runs[run];
        const int end = run + 1 < runs.size() ? runs[run + 1] : width;
        const int c = cells[start];
        const double left = at[c];
        const double step = at[c + 1] - at[c];
        for (int x = start; x < end; ++x) {
            out[x] = left + step * fades[x];
        }
    }
}

enum class Blend { Set, SetWeighted, AddWeighted };

// The same sums as Noise::fractal, in its order, so the values are its own
// to the last bit.
QUORVELLE_PIXEL_LOOP void blendRows(double* out, int width, const double* above, const double* below,
                                    double fadeY, double weight, Blend blend)
{
    switch (blend) {
    case Blend::Set:
        for (int x = 0; x < width; ++x) {
            out[x] = above[x] + (below[x] - above[x]) * fadeY;
        }
        break;
    case Blend::SetWeighted:
        for (int x = 0; x < width; ++x) {
            out[x] = (above[x] + (below[x] - above[x]) * fadeY) * weight;
        }
        break;
    case Blend::AddWeighted:
        for (int x = 0; x < width; ++x) {
            out[x] += (above[x] + (below[x] - above[x]) * fadeY) * weight;
        }
        break;
    }
}

QUORVELLE_PIXEL_LOOP void divideAll(double* out, int width, double total)
{
    for (int x = 0; x < width; ++x) {
        out[x] /= total;
    }
}

} // namespace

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
    m_runStarts.resize(std::size_t(octaves));
    for (int octave = 0; octave < octaves; ++octave) {
        const int* cell = cells(octave);
        for (int i = 0; i < m_size; ++i) {
            if (i == 0 || cell[i] != cell[i - 1]) {
                m_runStarts[std::size_t(octave)].push_back(i);
            }
        }
    }
}

NoiseRows::NoiseRows(const Noise& noise, NoiseAxis columns, NoiseAxis rows, Kind kind)
    : m_noise(noise), m_columns(std::move(columns)), m_rows(std::move(rows)), m_kind(kind)
{
}

int NoiseRows::octaves() const
{
    return m_kind == Kind::Smooth ? 1 : std::min(m_columns.octaves(), m_rows.octaves());
}

void NoiseRows::latticeRow(int octave, int cellY, std::vector<double>& lattice, double* out) const
{
    const int width = m_columns.size();
    const int* cells = m_columns.cells(octave);
    const double* fades = m_columns.fades(octave);
    // Columns run left to right, so their cells do too.
    const int first = cells[0];
    const int count = cells[width - 1] - first + 2;
    lattice.resize(std::size_t(count));
    const std::uint32_t hash = m_noise.rowHash(cellY);
    for (int i = 0; i < count; ++i) {
        lattice[std::size_t(i)] = Noise::latticeInRow(first + i, hash);
    }
    const double* at = lattice.data() - first;
    const std::span<const int> runs = m_columns.runStarts(octave);
    // Short runs have a cell for every column or two; along long ones, each
    // cell's two lattice values are taken once.
    if (std::size_t(width) < 4 * runs.size()) {
        interpolateEachColumn(out, width, at, cells, fades);
    } else {
        interpolateRuns(out, width, at, cells, fades, runs);
    }
}

NoiseRowCursor::NoiseRowCursor(const NoiseRows& rows)
    : m_rows(&rows), m_octaves(std::size_t(rows.octaves())), m_values(std::size_t(rows.width()))
{
    for (Octave& octave : m_octaves) {
        octave.upper.resize(std::size_t(rows.width()));
        octave.lower.resize(std::size_t(rows.width()));
    }
}

const std::vector<double>& NoiseRowCursor::at(int y)
{
    const NoiseRows& rows = *m_rows;
    const int width = rows.width();
    const bool smooth = rows.m_kind == NoiseRows::Kind::Smooth;
    double* const out = m_values.data();
    double weight = 0.5;
    double total = 0.0;
    for (int index = 0; index < int(m_octaves.size()); ++index) {
        Octave& octave = m_octaves[std::size_t(index)];
        const int cellY = rows.m_rows.cells(index)[y];
        if (cellY != octave.cell) {
            if (cellY == octave.cell + 1) {
                std::swap(octave.upper, octave.lower);
            } else {
                rows.latticeRow(index, cellY, m_lattice, octave.upper.data());
            }
            rows.latticeRow(index, cellY + 1, m_lattice, octave.lower.data());
            octave.cell = cellY;
        }
        const Blend blend = smooth ? Blend::Set : index == 0 ? Blend::SetWeighted : Blend::AddWeighted;
        blendRows(out, width, octave.upper.data(), octave.lower.data(), rows.m_rows.fades(index)[y], weight,
                  blend);
        total += weight;
        weight *= 0.5;
    }
    if (!smooth) {
        divideAll(out, width, total);
    }
    return m_values;
}

} // namespace styles
