// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/StyleFit.h"

#include "render/ButtonPainting.h"
#include "render/IconGeometry.h"
#include "render/TextDevice.h"
#include "styles/StylePainter.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

struct CaptionExtent
{
    qreal widestLine = 0;
    qreal height = 0;
};

CaptionExtent captionExtent(const ButtonDesign& design)
{
    const QFontMetricsF metrics = render::textMetrics(design.font);
    CaptionExtent extent;
    for (int line = 0; line < drawnLineCount(design); ++line) {
        extent.widestLine = std::max(extent.widestLine, metrics.horizontalAdvance(design.lines.at(line)));
    }
    extent.height = metrics.height() * drawnLineCount(design);
    if (design.icon && !design.icon->isNull()) {
        // The icon and the caption are one block.
        const QSizeF box = iconBox(*design.icon, iconHeight(*design.icon, metrics.height()));
        const QSizeF block =
            blockWithIcon(design.icon->position, box, CaptionBlock{extent.widestLine, extent.height});
        extent = {block.width(), block.height()};
    }
    return extent;
}

QMargins padding(const ButtonDesign& design, const QSize& size)
{
    return design.style && design.style->entry ? styles::captionPadding(*design.style->entry, size)
                                               : QMargins();
}

// Whether the caption stands inside the background with the style's padding.
bool fitsInside(const ButtonDesign& design, const QSize& size)
{
    const CaptionExtent extent = captionExtent(design);
    const QMargins room = padding(design, size);
    return extent.widestLine <= size.width() - room.left() - room.right() &&
           extent.height <= size.height() - room.top() - room.bottom();
}

ButtonDesign withStyleDrawn(ButtonDesign design, const QSize& size, DoubleSize doubleSize,
                            StyleDrawings* drawings)
{
    const LibraryStyle& style = *design.style;
    const auto draw = [&](int scale) {
        return drawings ? drawings->draw(*style.entry, size, style.tint, scale)
                        : styles::paintStyle(*style.entry, {size, style.tint, scale});
    };
    design.background = draw(1);
    design.background2x = doubleSize == DoubleSize::Drawn ? draw(2) : QImage();
    return design;
}

ButtonDesign shrunk(ButtonDesign design, const QSize& size)
{
    qreal points = design.font.pointSizeF();
    while (points > smallestShrunkPointSize && !fitsInside(design, size)) {
        points = std::max(smallestShrunkPointSize, points - shrinkStep);
        design.font.setPointSizeF(points);
    }
    return design;
}

} // namespace

QSize grownSize(const ButtonDesign& design)
{
    if (!design.style || !design.style->entry) {
        return design.background.size();
    }
    const QSize chosen = design.style->size;
    const CaptionExtent extent = captionExtent(design);
    // The padding of a style depends a little on its height: take it at the
    // height the lines ask for.
    const QMargins room = padding(design, chosen);
    const int height =
        std::max(chosen.height(), static_cast<int>(std::ceil(extent.height)) + room.top() + room.bottom());
    const QMargins roomAtHeight = padding(design, QSize(chosen.width(), height));
    const int width = std::max(chosen.width(), static_cast<int>(std::ceil(extent.widestLine)) +
                                                   roomAtHeight.left() + roomAtHeight.right());
    return {std::min(width, styles::largestSide), std::min(height, styles::largestSide)};
}

QImage StyleDrawings::draw(const styles::StyleSpec& style, const QSize& size, const QColor& tint, int scale)
{
    const QString key = QStringLiteral("%1/%2 %3x%4 %5 %6")
                            .arg(QLatin1String(style.set), QLatin1String(style.name))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(tint.rgb(), 0, 16)
                            .arg(scale);
    if (const QImage* kept = m_kept.object(key)) {
        return *kept;
    }
    const QImage drawn = styles::paintStyle(style, {size, tint, scale});
    m_kept.insert(key, new QImage(drawn), std::max<qsizetype>(1, drawn.sizeInBytes()));
    return drawn;
}

ButtonDesign fittedDesign(ButtonDesign design, DoubleSize doubleSize, StyleDrawings* drawings)
{
    if (design.style && design.style->entry) {
        const QSize size = design.fit == Fit::Grow ? grownSize(design) : design.style->size;
        if (design.fit == Fit::Shrink) {
            design = shrunk(std::move(design), size);
        }
        return withStyleDrawn(std::move(design), size, doubleSize, drawings);
    }
    if (design.fit == Fit::Shrink && !design.background.isNull()) {
        return shrunk(std::move(design), design.background.size());
    }
    return design;
}

} // namespace render
