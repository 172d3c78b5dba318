// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "render/renderButton.h"

#include "platform/TextDevice.h"
#include "render/ButtonPainting.h"

namespace render {

QImage renderButton(const ButtonDesign& design, qreal scale, const QRect& region)
{
    const QRect part = buttonPart(design, region);
    QImage button = scaledBackground(design, scale, part);
    if (button.isNull()) {
        return button;
    }
    prepareCanvas(button, scale);
    const QFontMetricsF metrics = platform::textMetrics(design.font);
    QPainter painter(&button);
    setUpCaptionPainter(painter, design, part);
    for (int line = 0; line < drawnLineCount(design); ++line) {
        const QString& text = design.lines.at(line);
        painter.drawText(captionBaseline(design, metrics, line, metrics.horizontalAdvance(text)), text);
    }
    painter.end();
    return button;
}

} // namespace render
