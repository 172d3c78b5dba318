#include "render/renderButton.h"

#include "platform/TextDevice.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace render {

namespace {

// One format for every button: premultiplied alpha where the background has
// transparency, plain RGB otherwise.
QImage::Format buttonFormat(const QImage& background)
{
    return background.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The background under region (all of it when region is the whole), at scale.
QImage canvasFor(const ButtonDesign& design, qreal scale, const QRect& region)
{
    const QImage& background = design.background;
    const bool whole = region == background.rect();
    if (scale == 1.0) {
        return (whole ? background : background.copy(region)).convertToFormat(buttonFormat(background));
    }
    const QSize size(qRound(background.width() * scale), qRound(background.height() * scale));
    const QImage& source = (!design.background2x.isNull() && design.background2x.size() == size)
                               ? design.background2x
                               : background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect scaled(qRound(region.x() * scale), qRound(region.y() * scale), qRound(region.width() * scale),
                       qRound(region.height() * scale));
    return (whole ? source : source.copy(scaled)).convertToFormat(buttonFormat(source));
}

} // namespace

QImage renderButton(const ButtonDesign& design, qreal scale, const QRect& region)
{
    const QRect part = region.isNull() ? design.background.rect() : region & design.background.rect();
    if (design.background.isNull() || scale <= 0 || part.isEmpty()) {
        return {};
    }
    QImage button = canvasFor(design, scale, part);
    platform::setTextDeviceDpi(button);
    button.setDevicePixelRatio(scale);

    const int lines = std::clamp(design.lineCount, 1, ButtonDesign::maxLines);
    const QFontMetricsF metrics = platform::textMetrics(design.font);
    const float width = platform::twipsFromPixels(static_cast<float>(design.background.width()));
    const float height = platform::twipsFromPixels(static_cast<float>(design.background.height()));
    const float lineHeight = platform::twipsFromPixels(static_cast<float>(metrics.height()));
    const std::array<float, 3> heights{lineHeight, lineHeight, lineHeight};

    QPainter painter(&button);
    painter.translate(-part.topLeft()); // the caption placed on the whole button
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(design.color);
    painter.setFont(design.font);
    for (int line = 0; line < lines; ++line) {
        const QString& text = design.lines.at(line);
        const float textWidth =
            platform::twipsFromPixels(static_cast<float>(metrics.horizontalAdvance(text)));
        const float x = lineX(design.alignment, width, textWidth);
        const float y = lineY(lines, line, height, heights);
        painter.drawText(
            QPointF(platform::pixelsFromTwips(x), platform::pixelsFromTwips(y) + metrics.ascent()), text);
    }
    painter.end();
    return button;
}

} // namespace render
