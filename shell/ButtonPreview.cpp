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
    m_stateImages = {};
    setImage(button);
}

render::ButtonState ButtonPreview::shownState() const
{
    if (m_region.isValid()) {
        return render::ButtonState::Normal;
    }
    if (m_keyHeld || (m_mouseHeld && m_pointerInside)) {
        return render::ButtonState::Pressed;
    }
    return m_pointerInside ? render::ButtonState::Hover : render::ButtonState::Normal;
}

void ButtonPreview::followPointer(bool inside, bool mouseHeld, bool keyHeld)
{
    const render::ButtonState before = shownState();
    m_pointerInside = inside;
    m_mouseHeld = mouseHeld;
    m_keyHeld = keyHeld;
    if (shownState() != before) {
        update();
    }
}

QImage ButtonPreview::screenImage(qreal ratio)
{
    if (const render::ButtonState state = shownState(); state != render::ButtonState::Normal) {
        QImage& drawn = m_stateImages.at(static_cast<std::size_t>(state));
        if (drawn.isNull() || drawn.devicePixelRatio() != ratio) {
            drawn = render::renderButtonState(m_design, state, ratio);
        }
        return drawn;
    }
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
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        followPointer(m_pointerInside, m_mouseHeld, true);
    }
    platform::ImageBox::keyPressEvent(event);
}

void ButtonPreview::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        followPointer(m_pointerInside, m_mouseHeld, false);
    }
    platform::ImageBox::keyReleaseEvent(event);
}

void ButtonPreview::focusOutEvent(QFocusEvent* event)
{
    // A Space let go elsewhere never reaches the preview.
    followPointer(m_pointerInside, m_mouseHeld, false);
    platform::ImageBox::focusOutEvent(event);
}

void ButtonPreview::enterEvent(QEnterEvent* event)
{
    followPointer(true, m_mouseHeld, m_keyHeld);
    platform::ImageBox::enterEvent(event);
}

void ButtonPreview::leaveEvent(QEvent* event)
{
    followPointer(false, m_mouseHeld, m_keyHeld);
    platform::ImageBox::leaveEvent(event);
}

void ButtonPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        platform::ImageBox::mousePressEvent(event);
        return;
    }
    followPointer(rect().contains(event->position().toPoint()), true, m_keyHeld);
    event->accept();
}

void ButtonPreview::mouseMoveEvent(QMouseEvent* event)
{
    // While the button is held the pointer is grabbed: no leave comes until
    // it is let go, so a pointer dragged off is seen here.
    if (m_mouseHeld) {
        followPointer(rect().contains(event->position().toPoint()), true, m_keyHeld);
    }
    platform::ImageBox::mouseMoveEvent(event);
}

void ButtonPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        followPointer(rect().contains(event->position().toPoint()), false, m_keyHeld);
    }
    platform::ImageBox::mouseReleaseEvent(event);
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
