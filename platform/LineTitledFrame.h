// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QGroupBox>

namespace platform {

// A frame whose title sits on its top border line, the line broken behind
// the text, rather than above the line as Qt's styles draw a group box. The
// border thus runs round the whole widget but for half a title's height at
// the top, and what is centred in the widget below the title's middle is
// centred in the drawn border.
class LineTitledFrame : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // The border as drawn: top on the title's middle line.
    QRect borderRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
