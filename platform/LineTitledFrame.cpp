// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/LineTitledFrame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace platform {

namespace {

constexpr int titleIndent = 8; // from the left border to the title's gap
constexpr int titleGap = 2;    // clear space either side of the title

} // namespace

QRect LineTitledFrame::borderRect() const
{
    const int top = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    return rect().adjusted(0, top, 0, 0);
}

void LineTitledFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An etched line, as frames were drawn before styles filled them (a
    // style's group box frame makes room for a title above itself).
    qDrawShadeRect(&painter, borderRect(), palette(), true, 1, 0);
    if (title().isEmpty()) {
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    const QRect text(titleIndent + titleGap, 0, metrics.horizontalAdvance(title()), metrics.height());
    // The line is broken behind the title.
    painter.fillRect(text.adjusted(-titleGap, 0, titleGap, 0), palette().brush(backgroundRole()));
    style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), foregroundRole());
}

} // namespace platform
