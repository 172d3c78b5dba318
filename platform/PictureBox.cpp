// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "platform/PictureBox.h"

#include "platform/LinkKeys.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& picture)
{
    // A format the screen paints without converting on every paint.
    if (picture.cacheKey() != m_picture.cacheKey()) {
        m_picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
    }
    if (size() != m_picture.size()) {
        resize(m_picture.size());
    }
    update();
    emit pictureChanged();
}

float PictureBox::widthTwips() const
{
    return twipsFromPixels(static_cast<float>(m_picture.width()));
}

float PictureBox::heightTwips() const
{
    return twipsFromPixels(static_cast<float>(m_picture.height()));
}

void PictureBox::setLeftTwips(float left)
{
    m_left = left;
    moveToTwips();
}

void PictureBox::setTopTwips(float top)
{
    m_top = top;
    moveToTwips();
}

void PictureBox::moveToTwips()
{
    const QPoint position(static_cast<int>(std::lround(pixelsFromTwips(m_left))),
                          static_cast<int>(std::lround(pixelsFromTwips(m_top))));
    if (pos() != position) {
        move(position);
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
    linkkeys::drawFocus(*this, painter);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (linkkeys::activates(event->key())) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace platform
