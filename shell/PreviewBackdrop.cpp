// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/PreviewBackdrop.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

PreviewBackdrop::PreviewBackdrop(QWidget* frame, QWidget* preview) : QWidget(frame)
{
    setObjectName(QStringLiteral("previewBackdrop"));
    // Below the preview, which paints only the button over it.
    stackUnder(preview);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->installEventFilter(this);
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
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    render::paintBackdrop(painter, rect(), m_backdrop);
}
