// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "shell/PageLayout.h"

#include "platform/LineTitledFrame.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace layout {

QFont msSansSerif(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFont smallFonts()
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSizeF(6.75);
    return font;
}

QGroupBox* frame(QWidget* parent, int left, int top, int width, int height, const QString& title)
{
    return place(new platform::LineTitledFrame(title, parent), left, top, width, height);
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* control = place(new QLabel(text, parent), left, top, width, height);
    control->setWordWrap(true);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

QLabel* blueNote(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* control = label(parent, text, left, top, width, height);
    control->setFont(smallFonts());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    control->setPalette(palette);
    return control;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* control = place(new QPushButton(text, parent), left, top, width, height);
    control->setAutoDefault(true); // Enter presses the focused button
    return control;
}

QPushButton* pictureButton(QWidget* parent, const QImage& bitmap, int left, int top, int width, int height)
{
    auto* control = button(parent, QString(), left, top, width, height);
    control->setIcon(QIcon(QPixmap::fromImage(bitmap)));
    control->setIconSize(bitmap.size());
    return control;
}

void chainFocus(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

void describe(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    if (!description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

} // namespace layout
