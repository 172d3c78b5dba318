// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/ImageBox.h"

#include "platform/LinkKeys.h"
#include "render/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace platform {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

namespace {

// A format the screen paints without converting on every paint.
QImage forScreen(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

void ImageBox::setImage(const QImage& image, const QImage& doubleSize)
{
    if (image.cacheKey() != m_image.cacheKey()) {
        m_image = forScreen(image);
    }
    m_doubleSize = doubleSize.isNull() ? QImage() : forScreen(doubleSize);
    m_makeDoubleSize = {};
    if (size() != m_image.size()) {
        resize(m_image.size());
    }
    update();
    emit imageChanged();
}

void ImageBox::setImage(const QImage& image, std::function<QImage()> makeDoubleSize)
{
    setImage(image);
    m_makeDoubleSize = std::move(makeDoubleSize);
}

float ImageBox::widthTwips() const
{
    return render::twipsFromPixels(static_cast<float>(m_image.width()));
}

float ImageBox::heightTwips() const
{
    return render::twipsFromPixels(static_cast<float>(m_image.height()));
}

void ImageBox::setLeftTwips(float left)
{
    m_left = left;
    moveToTwips();
}

void ImageBox::setTopTwips(float top)
{
    m_top = top;
    moveToTwips();
}

void ImageBox::moveToTwips()
{
    const QPoint position(static_cast<int>(std::lround(render::pixelsFromTwips(m_left))),
                          static_cast<int>(std::lround(render::pixelsFromTwips(m_top))));
    if (pos() != position) {
        move(position);
    }
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (devicePixelRatioF() > 1.0 && m_makeDoubleSize) {
        const QImage doubleSize = std::exchange(m_makeDoubleSize, {})();
        if (!doubleSize.isNull()) {
            m_doubleSize = forScreen(doubleSize);
        }
    }
    const bool sharper = devicePixelRatioF() > 1.0 && !m_doubleSize.isNull();
    painter.drawImage(rect(), sharper ? m_doubleSize : m_image);
    linkkeys::drawFocus(*this, painter);
}

void ImageBox::keyPressEvent(QKeyEvent* event)
{
    if (linkkeys::activates(event->key())) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace platform
