// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/ButtonPreview.h"

#include "platform/LinkKeys.h"

#include <QKeyEvent>
#include <QPainter>

ButtonPreview::ButtonPreview(QWidget* parent) : platform::ImageBox(parent) {}

void ButtonPreview::showDesign(const render::ButtonDesign& design, const QImage& button, const QRect& region)
{
    m_design = design;
    m_region = region;
    m_screenImage = QImage();
    setImage(button);
}

QImage ButtonPreview::screenImage(qreal ratio)
{
    if (ratio == 1.0) {
        return image();
    }
    // Rendered once per design and ratio: a window moved to another screen
    // paints at that screen's ratio.
    if (m_screenImage.isNull() || m_screenImage.devicePixelRatio() != ratio) {
        m_screenImage = m_renderer.render(m_design, ratio, m_region);
    }
    return m_screenImage;
}

void ButtonPreview::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && contextMenuPolicy() == Qt::CustomContextMenu) {
        emit customContextMenuRequested(rect().center());
        event->accept();
        return;
    }
    platform::ImageBox::keyPressEvent(event);
}

void ButtonPreview::paintEvent(QPaintEvent*)
{
    const QImage shown = screenImage(devicePixelRatioF());
    QPainter painter(this);
    // At ratio 1 exactly what the plain image box draws; at any other the
    // image's own ratio maps its pixels one to one onto the screen's.
    if (shown.devicePixelRatio() == 1.0) {
        painter.drawImage(rect(), shown);
    } else {
        painter.drawImage(QPointF(0, 0), shown);
    }
    // Only while it has the keyboard focus (for its menu): the button itself
    // is never drawn over otherwise.
    platform::linkkeys::drawFocus(*this, painter);
}
