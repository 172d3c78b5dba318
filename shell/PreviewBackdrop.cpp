// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/PreviewBackdrop.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Wide enough to be seen at a glance on any backdrop, one pixel clear of
// the button.
constexpr int focusWidth = 2;
constexpr int focusGap = 1;

} // namespace

PreviewBackdrop::PreviewBackdrop(QWidget* frame, QWidget* preview) : QWidget(frame), m_preview(preview)
{
    setObjectName(QStringLiteral("previewBackdrop"));
    // Below the preview, which paints only the button over it.
    stackUnder(preview);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->installEventFilter(this);
    preview->installEventFilter(this);
    fitFrame();
}

void PreviewBackdrop::setBackdrop(render::Backdrop backdrop)
{
    m_backdrop = backdrop;
    update();
}

void PreviewBackdrop::fitFrame()
{
    const QWidget* frame = parentWidget();
    // Below the title row, inside the border's two lines.
    const int border = 2;
    const int top = std::max(border, frame->fontMetrics().height());
    setGeometry(QRect(QPoint(border, top), frame->rect().bottomRight() - QPoint(border, border)));
}

bool PreviewBackdrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        fitFrame();
    } else if (watched == m_preview) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    render::paintBackdrop(painter, rect(), m_backdrop);
    if (m_preview != nullptr && m_preview->hasFocus()) {
        const int out = focusGap + focusWidth;
        const QRect ring = m_preview->geometry().translated(-pos()).adjusted(-out, -out, out, out);
        QPen pen(palette().color(QPalette::Highlight), focusWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen centred on a line half its width inside the ring.
        const qreal half = focusWidth / 2.0;
        painter.drawRect(QRectF(ring).adjusted(half, half, -half, -half));
    }
}
