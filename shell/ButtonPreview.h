// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ImageBox.h"
#include "render/ButtonDesign.h"
#include "render/ButtonRenderer.h"
#include "render/ButtonState.h"

#include <array>

// The preview of the button being made. Its retained image is the finished
// button at its own size, what Save and Copy take; on the screen it shows the
// same design rendered at the screen's device pixel ratio. It paints the
// button only: the backdrop behind it shows through its see-through parts.
// Like the button on a page, it shows its hover look under the pointer and
// its pressed look while the left mouse button, or Space, is held on it: a
// designer sees the states without saving them (the retained image stays
// the normal button).
class ButtonPreview : public platform::ImageBox
{
    Q_OBJECT
public:
    explicit ButtonPreview(QWidget* parent = nullptr);

    // The design and its finished button, rendered at scale 1; or, for a
    // picture larger than the frame shows, that region of it.
    void showDesign(const render::ButtonDesign& design, const QImage& button, const QRect& region = {});

    // What the screen shows of the button at ratio: in the normal state the
    // retained image at 1, else the design rendered at that scale; in any
    // other the design in that state (see render::renderButtonState).
    QImage screenImage(qreal ratio);
    // The state the preview shows now. Part of a large picture is shown in
    // the normal state only.
    render::ButtonState shownState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The Menu key and Shift+F10 ask for the context menu where the window
    // system does not turn them into a request itself.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Repaints when the state shown changes.
    void followPointer(bool inside, bool mouseHeld, bool keyHeld);

    render::ButtonDesign m_design;
    QRect m_region;
    render::ButtonRenderer m_renderer;
    QImage m_screenImage;
    // Each state other than normal, rendered when first shown for a design.
    std::array<QImage, 4> m_stateImages;
    bool m_pointerInside = false;
    bool m_mouseHeld = false;
    bool m_keyHeld = false;
};
