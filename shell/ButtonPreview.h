// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ImageBox.h"
#include "render/ButtonDesign.h"
#include "render/ButtonRenderer.h"

// The preview of the button being made. Its retained image is the finished
// button at its own size, what Save and Copy take; on the screen it shows the
// same design rendered at the screen's device pixel ratio. It paints the
// button only: the backdrop behind it shows through its see-through parts.
class ButtonPreview : public platform::ImageBox
{
    Q_OBJECT
public:
    explicit ButtonPreview(QWidget* parent = nullptr);

    // The design and its finished button, rendered at scale 1; or, for a
    // picture larger than the frame shows, that region of it.
    void showDesign(const render::ButtonDesign& design, const QImage& button, const QRect& region = {});

    // What the screen shows of the button at ratio: the retained image at 1,
    // else the design rendered at that scale.
    QImage screenImage(qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The Menu key and Shift+F10 ask for the context menu where the window
    // system does not turn them into a request itself.
    void keyPressEvent(QKeyEvent* event) override;

private:
    render::ButtonDesign m_design;
    QRect m_region;
    render::ButtonRenderer m_renderer;
    QImage m_screenImage;
};
