// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "platform/DialogSeam.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

namespace platform {

class ColorChoice;

// A modal font chooser with a text color: face, size, bold, italic,
// underline, strikethrough and color, with a sample. It starts from a
// FontChoice and gives back the choice as it stands when OK is pressed.
class FontColorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);

    FontChoice choice() const;

    // Shows the dialog modally. On OK writes the user's choice into choice and
    // returns true; on Cancel leaves choice alone and returns false.
    static bool choose(QWidget* parent, FontChoice& choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateSample();

    FontChoice m_initial;
    QComboBox* m_face;
    QComboBox* m_size;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    QCheckBox* m_underline;
    QCheckBox* m_strikeOut;
    ColorChoice* m_color;
    QLabel* m_sample;
};

} // namespace platform
