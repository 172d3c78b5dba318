// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace platform {

// A text color: one of the sixteen basic colors from a list, or any other
// through Qt's own color dialog ("Custom..."). A color that is not a basic
// one stands in the list as its last entry, "Custom".
class ColorChoice : public QWidget
{
    Q_OBJECT
public:
    explicit ColorChoice(QWidget* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);

    QComboBox* colorList() const { return m_list; }
    QPushButton* customButton() const { return m_custom; }

signals:
    void colorChanged(const QColor& color);

private:
    void chooseCustom();

    QComboBox* m_list;
    QPushButton* m_custom;
};

} // namespace platform
