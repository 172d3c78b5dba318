// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/CaptionContrast.h"

#include "render/renderButton.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

namespace render {

namespace {

double linearChannel(double value)
{
    // The sRGB transfer function's own threshold (WCAG 2.0 printed 0.03928;
    // no 8-bit value lies between the two).
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Every 8-bit channel value made linear once: a button has thousands of
// pixels and each line is judged on every redraw.
const std::array<double, 256>& linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values.at(i) = linearChannel(double(i) / 255.0);
        }
        return values;
    }();
    return table;
}

double luminanceOf(QRgb pixel)
{
    const std::array<double, 256>& linear = linearChannels();
    return 0.2126 * linear.at(qRed(pixel)) + 0.7152 * linear.at(qGreen(pixel)) +
           0.0722 * linear.at(qBlue(pixel));
}

// Where one line's glyphs fall on the button: the renderer draws that line
// alone, in opaque white on a transparent picture of the background's size,
// so the alpha of each pixel is how much of it the glyphs cover.
QImage inkOfLine(const ButtonDesign& design, int line)
{
    ButtonDesign ink = design;
    QImage clear(design.background.size(), QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    ink.background = clear;
    ink.background2x = QImage();
    ink.color = Qt::white;
    for (int other = 0; other < ButtonDesign::maxLines; ++other) {
        if (other != line) {
            ink.lines.at(other).clear();
        }
    }
    return renderButton(ink).convertToFormat(QImage::Format_ARGB32);
}

// The mean luminance of the background weighted by coverage (a null coverage
// counts every pixel fully) and by the background's opacity; none when
// nothing painted is covered.
std::optional<double> meanLuminance(const QImage& background, const QImage& coverage)
{
    double weighted = 0;
    double total = 0;
    const int width = background.width();
    const int height = background.height();
    for (int y = 0; y < height; ++y) {
        const auto* paint = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        const auto* ink =
            coverage.isNull() ? nullptr : reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int covered = ink ? qAlpha(ink[x]) : 255;
            const int opacity = qAlpha(paint[x]);
            if (covered == 0 || opacity == 0) {
                continue;
            }
            const double weight = covered * opacity / (255.0 * 255.0);
            weighted += weight * luminanceOf(paint[x]);
            total += weight;
        }
    }
    if (total <= 0) {
        return std::nullopt;
    }
    return weighted / total;
}

QImage straight(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

double relativeLuminance(const QColor& color)
{
    return luminanceOf(color.rgb());
}

double contrastRatio(double luminance, double otherLuminance)
{
    const auto [darker, lighter] = std::minmax(luminance, otherLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

std::vector<LineBackground> backgroundsUnderLines(const ButtonDesign& design)
{
    std::vector<LineBackground> found;
    if (design.background.isNull()) {
        return found;
    }
    const QImage background = straight(design.background);
    const int lines = std::clamp(design.lineCount, 1, ButtonDesign::maxLines);
    for (int line = 0; line < lines; ++line) {
        if (const auto luminance = meanLuminance(background, inkOfLine(design, line))) {
            found.push_back({line, *luminance});
        }
    }
    return found;
}

double readableContrastFor(const QFont& font)
{
    const double points = font.pointSizeF();
    const bool large = points >= 18.0 || (points >= 14.0 && font.weight() >= QFont::Bold);
    return large ? readableContrastLarge : readableContrast;
}

std::vector<LineContrast> captionContrast(const ButtonDesign& design)
{
    const double caption = relativeLuminance(design.color);
    const double readable = readableContrastFor(design.font);
    std::vector<LineContrast> contrasts;
    for (const LineBackground& under : backgroundsUnderLines(design)) {
        contrasts.push_back({under.line, contrastRatio(caption, under.luminance), readable});
    }
    return contrasts;
}

std::optional<double> hardestToRead(const std::vector<LineContrast>& lines)
{
    std::optional<double> lowest;
    for (const LineContrast& line : lines) {
        if (line.hardToRead() && (!lowest || line.ratio < *lowest)) {
            lowest = line.ratio;
        }
    }
    return lowest;
}

QString hardToReadWarning(double ratio)
{
    const double cut = std::floor(ratio * 10.0) / 10.0;
    return QStringLiteral("Caption hard to read on this style (%1:1)").arg(cut, 0, 'f', 1);
}

QColor readableCaptionColor(const ButtonDesign& design)
{
    std::vector<double> luminances;
    for (const LineBackground& under : backgroundsUnderLines(design)) {
        luminances.push_back(under.luminance);
    }
    if (luminances.empty() && !design.background.isNull()) {
        if (const auto whole = meanLuminance(straight(design.background), QImage())) {
            luminances.push_back(*whole);
        }
    }
    const auto worst = [&](const QColor& caption) {
        double lowest = 21.0;
        for (const double luminance : luminances) {
            lowest = std::min(lowest, contrastRatio(relativeLuminance(caption), luminance));
        }
        return lowest;
    };
    return worst(Qt::white) > worst(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace render
