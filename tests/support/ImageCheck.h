// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The largest difference of any channel (alpha included) between two images
// of the same size, compared as straight ARGB; color-space tags play no
// part. -1 when the sizes differ.
inline int largestChannelDifference(const QImage& first, const QImage& second)
{
    if (first.size() != second.size() || first.isNull()) {
        return -1;
    }
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// How many pixels differ at all between two images of the same size, as
// QImage::pixel gives them; -1 when the sizes differ.
inline int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// The mean difference per color channel, for lossy formats. -1 when the
// sizes differ.
inline double meanChannelDifference(const QImage& first, const QImage& second)
{
    if (first.size() != second.size() || first.isNull()) {
        return -1;
    }
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The smallest rectangle holding every pixel that differs from background.
inline QRect inkBounds(const QImage& image, QColor background = Qt::white)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// The picture file as PIL (Debian's python3-pil) decodes it, handed over as
// lossless RGBA PNG; a null image when PIL cannot read it.
inline QImage decodedByPil(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom PIL import Image\n"
                                 "Image.open(sys.argv[1]).convert('RGBA').save(sys.stdout.buffer, 'PNG')"),
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(python.readAllStandardOutput(), "PNG");
}

} // namespace testsupport
