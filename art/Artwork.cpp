#include "art/Artwork.h"

#include <QPainter>

namespace Artwork {

namespace {

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

} // namespace

QImage captionMode(CaptionMode mode)
{
    QImage image = filled(20, 20, QColor(185, 185, 185));
    QPainter painter(&image);
    const auto bar = [&painter](int left, int top, int length) { painter.fillRect(left, top, length, 2, Qt::black); };
    switch (mode) {
    case CaptionMode::Single:
        bar(2, 9, 16);
        break;
    case CaptionMode::Double:
        bar(2, 6, 16);
        bar(2, 11, 16);
        break;
    case CaptionMode::Triple:
        bar(2, 4, 16);
        bar(2, 9, 16);
        bar(2, 14, 16);
        break;
    case CaptionMode::Left:
        bar(2, 5, 13);
        bar(2, 9, 16);
        bar(2, 13, 12);
        break;
    case CaptionMode::Center:
        bar(4, 5, 12);
        bar(2, 9, 16);
        bar(5, 13, 10);
        break;
    case CaptionMode::Right:
        bar(18 - 13, 5, 13);
        bar(2, 9, 16);
        bar(18 - 12, 13, 12);
        break;
    }
    return image;
}

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 32}) {
        QImage image = filled(side, side, QColor(40, 90, 170));
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QImage titleBanner() { return filled(250, 37, QColor(40, 90, 170)); }

QImage converterLogo() { return filled(48, 34, QColor(200, 40, 40)); }

QImage handCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage defaultPreviewPicture()
{
    QImage image = filled(100, 30, Qt::white);
    QPainter painter(&image);
    painter.fillRect(2, 2, 92, 22, Qt::black);
    return image;
}

} // namespace Artwork
