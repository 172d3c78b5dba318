// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/CaptionContrast.h"

#include "render/ButtonPainting.h"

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

// Where one line's glyphs fall on the button: the rows its font can reach
// (a little more for glyphs that overhang) across the width of its text
// (a line height more each side, for slanted and overhanging glyphs), and
// that line drawn alone in opaque white on a transparent band of them, from
// the layout the button is drawn from, so the alpha of each pixel is how much
// of it the glyphs cover.
struct Ink
{
    QPoint corner;
    QImage coverage;
};

Ink inkOfLine(const ButtonDesign& design, const CaptionLayout::PlacedLine& place,
              const CaptionLayout::Font& font)
{
    const qreal textWidth = place.shaped->width;
    const QPointF baseline = place.origin;
    const int overhang = 2;
    const int top = std::max(0, static_cast<int>(std::floor(baseline.y() - font.ascent)) - overhang);
    const int bottom =
        std::min(design.background.height(),
                 static_cast<int>(std::ceil(baseline.y() + font.metrics.descent())) + overhang);
    const qreal reach = font.lineHeight;
    const int left = std::max(0, static_cast<int>(std::floor(baseline.x() - reach)));
    const int right =
        std::min(design.background.width(), static_cast<int>(std::ceil(baseline.x() + textWidth + reach)));
    if (bottom <= top || right <= left || place.shaped->text.isEmpty()) {
        return {};
    }
    ButtonDesign white = design;
    white.color = Qt::white;
    QImage band(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    band.fill(Qt::transparent);
    prepareCanvas(band, 1.0);
    QPainter painter(&band);
    setUpCaptionPainter(painter, white);
    painter.translate(-left, -top); // whole pixels: the glyphs land as on the button
    CaptionLayout::drawLine(painter, place);
    painter.end();
    return {QPoint(left, top), band};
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

std::optional<double> ContrastChecker::Surface::meanLuminance(QPoint corner, const QImage& coverage) const
{
    double weighted = 0;
    double total = 0;
    const int top = corner.y();
    const int width =
        coverage.isNull() ? pixels.width() : std::min(coverage.width(), pixels.width() - corner.x());
    const int rows = coverage.isNull() ? pixels.height() : std::min(coverage.height(), pixels.height() - top);
    for (int row = 0; row < rows; ++row) {
        const auto* paint = reinterpret_cast<const QRgb*>(pixels.constScanLine(top + row)) + corner.x();
        // Alpha is the same premultiplied or not.
        const auto* ink =
            coverage.isNull() ? nullptr : reinterpret_cast<const QRgb*>(coverage.constScanLine(row));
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

void ContrastChecker::prepareSurface(const QImage& background)
{
    if (m_surface.key != background.cacheKey() || m_surface.pixels.isNull()) {
        m_surface.key = background.cacheKey();
        m_surface.pixels = background.convertToFormat(QImage::Format_ARGB32);
    }
}

std::vector<LineBackground> ContrastChecker::backgroundsUnderLines(const ButtonDesign& design)
{
    return backgroundsUnderLines(design, m_layout);
}

std::vector<LineBackground> ContrastChecker::backgroundsUnderLines(const ButtonDesign& design,
                                                                   CaptionLayout& layout)
{
    std::vector<LineBackground> found;
    if (design.background.isNull()) {
        return found;
    }
    prepareSurface(design.background);
    // Placed only when a line is measured: a new color measures nothing.
    std::optional<CaptionLayout::PlacedLines> placed;
    const int lines = drawnLineCount(design);
    for (int line = 0; line < lines; ++line) {
        std::optional<MeasuredLine>& kept = m_lines.at(static_cast<std::size_t>(line));
        const QString& text = design.lines.at(static_cast<std::size_t>(line));
        const bool same = kept && kept->surfaceKey == m_surface.key && kept->text == text &&
                          kept->font == design.font && kept->lineCount == lines &&
                          kept->alignment == design.alignment;
        if (!same) {
            if (!placed) {
                // The button's own placement at its own size, where the
                // background is judged.
                placed = layout.place(design, 1.0);
            }
            const Ink ink = inkOfLine(design, placed->at(static_cast<std::size_t>(line)), layout.font());
            const std::optional<double> luminance =
                ink.coverage.isNull() ? std::nullopt : m_surface.meanLuminance(ink.corner, ink.coverage);
            kept = MeasuredLine{m_surface.key, text, design.font, lines, design.alignment, luminance};
            ++m_linesMeasured;
        }
        if (kept->luminance) {
            found.push_back({line, *kept->luminance});
        }
    }
    if (design.icon) {
        if (const std::optional<LineBackground> icon = backgroundUnderIcon(design, layout)) {
            found.push_back(*icon);
        }
    }
    return found;
}

std::optional<LineBackground> ContrastChecker::backgroundUnderIcon(const ButtonDesign& design,
                                                                   CaptionLayout& layout)
{
    // Measured afresh each time: an icon is small, and where it stands
    // follows every line.
    layout.place(design, 1.0);
    if (!layout.placedIcon()) {
        return std::nullopt;
    }
    const QRect box = layout.placedIcon()->toRect();
    const QRect onButton = box & design.background.rect();
    if (onButton.isEmpty()) {
        return std::nullopt;
    }
    const QImage drawn = drawnIcon(*design.icon, box.size(), design.color)
                             .copy(onButton.translated(-box.topLeft()))
                             .convertToFormat(QImage::Format_ARGB32);
    const std::optional<double> under = m_surface.meanLuminance(onButton.topLeft(), drawn);
    double weighted = 0;
    double total = 0;
    for (int row = 0; row < drawn.height(); ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(drawn.constScanLine(row));
        for (int x = 0; x < drawn.width(); ++x) {
            const double weight = qAlpha(pixel[x]) / 255.0;
            weighted += weight * luminanceOf(pixel[x]);
            total += weight;
        }
    }
    if (!under || total <= 0) {
        return std::nullopt;
    }
    return LineBackground{iconContrastLine, *under, weighted / total};
}

std::optional<double> ContrastChecker::wholeBackground(const ButtonDesign& design)
{
    if (design.background.isNull()) {
        return std::nullopt;
    }
    prepareSurface(design.background);
    return m_surface.meanLuminance(QPoint(0, 0), QImage());
}

double readableContrastFor(const QFont& font)
{
    const double points = font.pointSizeF();
    const bool large = points >= 18.0 || (points >= 14.0 && font.weight() >= QFont::Bold);
    return large ? readableContrastLarge : readableContrast;
}

std::vector<LineContrast> captionContrast(const ButtonDesign& design)
{
    return ContrastChecker().captionContrast(design);
}

std::vector<LineContrast> ContrastChecker::captionContrast(const ButtonDesign& design)
{
    return captionContrast(design, m_layout);
}

std::vector<LineContrast> ContrastChecker::captionContrast(const ButtonDesign& design, CaptionLayout& layout)
{
    const double caption = relativeLuminance(design.color);
    const double readable = readableContrastFor(design.font);
    std::vector<LineContrast> contrasts;
    for (const LineBackground& under : backgroundsUnderLines(design, layout)) {
        contrasts.push_back(
            {under.line, contrastRatio(under.ink.value_or(caption), under.luminance), readable});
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

QString hardToReadWarning(double ratio, CaptionBackground background)
{
    const double cut = std::floor(ratio * 10.0) / 10.0;
    const QString on =
        background == CaptionBackground::Picture ? QStringLiteral("picture") : QStringLiteral("style");
    return QStringLiteral("Caption hard to read on this %1 (%2:1)").arg(on).arg(cut, 0, 'f', 1);
}

QColor readableCaptionColor(const ButtonDesign& design)
{
    ContrastChecker checker;
    std::vector<double> luminances;
    for (const LineBackground& under : checker.backgroundsUnderLines(design)) {
        luminances.push_back(under.luminance);
    }
    if (luminances.empty()) {
        if (const auto whole = checker.wholeBackground(design)) {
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
