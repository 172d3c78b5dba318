// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

// A borderless box that shows an image at its own size and takes that size.
// Positions and sizes are in twips, as the layout gives them.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Shows image and sizes the box to it; on a screen of a higher device
    // pixel ratio, doubleSize (the same picture drawn at twice the size)
    // where there is one.
    void setImage(const QImage& image, const QImage& doubleSize = {});
    // The same, for a picture whose double size is made only when a screen
    // of a higher ratio first paints it: at ratio 1 it is never made.
    void setImage(const QImage& image, std::function<QImage()> makeDoubleSize);
    const QImage& image() const { return m_image; }
    // Lets go of the image, neither repainting nor resizing, for a caller
    // that shows the next one at once: whoever drew that one may then reuse
    // the old one's pixels instead of copying them.
    void releaseImage()
    {
        m_image = QImage();
        m_doubleSize = QImage();
        m_makeDoubleSize = {};
    }

    float widthTwips() const;
    float heightTwips() const;
    float leftTwips() const { return m_left; }
    float topTwips() const { return m_top; }
    void setLeftTwips(float left);
    void setTopTwips(float top);

    QSize sizeHint() const override { return m_image.size(); }

signals:
    // A left click, or Space or Return while the box has the focus (boxes
    // that act as links are given a focus policy).
    void clicked();
    // Emitted by every setImage, the same image again included: each
    // redraw of the preview gives one.
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveToTwips();

    QImage m_image;
    QImage m_doubleSize;
    std::function<QImage()> m_makeDoubleSize;
    float m_left = 0;
    float m_top = 0;
};

} // namespace platform
