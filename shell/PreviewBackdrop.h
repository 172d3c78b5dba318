// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/Backdrop.h"

#include <QPointer>
#include <QWidget>

// What stands behind the preview in its frame: the backdrop chosen for it,
// over the whole area below the frame's title, so that the button is seen
// on it as on a page; and, while the preview has the keyboard focus, a
// frame in the highlight color round it, outside the button so that none
// of the button is hidden.
class PreviewBackdrop : public QWidget
{
    Q_OBJECT
public:
    // Fills frame below its title; preview is the frame's child it stands behind.
    PreviewBackdrop(QWidget* frame, QWidget* preview);

    render::Backdrop backdrop() const { return m_backdrop; }
    void setBackdrop(render::Backdrop backdrop);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitFrame();

    QPointer<QWidget> m_preview;
    render::Backdrop m_backdrop = render::Backdrop::WindowColor;
};
