// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/SurfaceRows.h"

#include "styles/RowBands.h"

namespace styles {

SurfaceGrid::SurfaceGrid(const SurfaceSize& size)
{
    const int scale = size.scale;
    for (int column = 0; column < size.width * scale; ++column) {
        x.push_back((column + 0.5) / scale - 0.5);
        cellX.push_back(column / scale);
    }
    for (int row = 0; row < size.height * scale; ++row) {
        y.push_back((row + 0.5) / scale - 0.5);
        cellY.push_back(row / scale);
    }
}

NoiseRows fractalRows(const Noise& noise, const std::vector<double>& alongX,
                      const std::vector<double>& alongY, int octaves)
{
    return {noise, NoiseAxis(alongX, octaves, 17.3), NoiseAxis(alongY, octaves, 5.9),
            NoiseRows::Kind::Fractal};
}

NoiseRows smoothRows(const Noise& noise, const std::vector<double>& alongX, const std::vector<double>& alongY)
{
    return {noise, NoiseAxis(alongX, 1, 17.3), NoiseAxis(alongY, 1, 5.9), NoiseRows::Kind::Smooth};
}

QImage drawRows(const SurfaceSize& size, DeviceRows rows, const std::function<RowPainter()>& painterForBand)
{
    QImage image(size.width * size.scale, rows.end - rows.first, QImage::Format_RGB32);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto band = [&](int first, int end) {
        const RowPainter row = painterForBand();
        for (int y = first; y < end; ++y) {
            row(rows.first + y, reinterpret_cast<QRgb*>(bits + y * stride));
        }
    };
    if (rows.alone) {
        band(0, image.height());
    } else {
        forEachRowBand(image.height(), image.width(), band);
    }
    return image;
}

} // namespace styles
