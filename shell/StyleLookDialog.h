// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QDialog>
#include <optional>

class DesignSession;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Size and Color": a library style's width, height, tint and the caption's
// fit. Every change goes to the session at once, so the preview beside it
// follows as the user types; OK keeps what stands, Cancel puts back the look
// the dialog opened on, and Reset gives the style's own size and colour.
// Window-modal: the style cannot be changed under it.
class StyleLookDialog : public QDialog
{
    Q_OBJECT
public:
    StyleLookDialog(DesignSession& session, QWidget* parent);

public slots:
    void chooseTint();
    void reset();
    void reject() override;

private:
    // The controls as the session's design has them.
    void showLook();
    void applySize();
    void applyFit();

    DesignSession& m_session;
    // What Cancel returns to.
    std::optional<render::LibraryStyle> m_openedStyle;
    render::Fit m_openedFit;

    QSpinBox* m_width;
    QSpinBox* m_height;
    QComboBox* m_fit;
    QPushButton* m_tint;
    QLabel* m_drawnSize;
    QPushButton* m_reset;
};
