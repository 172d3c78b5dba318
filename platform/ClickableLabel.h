// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/AccessibleLink.h"
#include "platform/LinkKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace platform {

// A label that acts as a link: a left click, or Space or Return while it has
// the keyboard focus, reports clicked(). It takes the focus by Tab and by
// click, and shows it with the style's focus frame; screen readers know it
// as a link.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        markAsLink(this);
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            emit clicked();
        }
        QLabel::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (linkkeys::activates(event->key())) {
            emit clicked();
            return;
        }
        QLabel::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        linkkeys::drawFocus(*this, painter);
    }
};

} // namespace platform
