// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// A borderless box that shows a picture at its own size and takes that size.
// Positions and sizes are in twips, as the layout gives them.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows picture and sizes the box to it.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Lets go of the picture, neither repainting nor resizing, for a caller
    // that shows the next one at once: whoever drew that one may then reuse
    // the old one's pixels instead of copying them.
    void releasePicture() { m_picture = QImage(); }

    float widthTwips() const;
    float heightTwips() const;
    float leftTwips() const { return m_left; }
    float topTwips() const { return m_top; }
    void setLeftTwips(float left);
    void setTopTwips(float top);

    QSize sizeHint() const override { return m_picture.size(); }

signals:
    // A left click, or Space or Return while the box has the focus (boxes
    // that act as links are given a focus policy).
    void clicked();
    // Raised by every setPicture, the same picture again included: each
    // redraw of the preview gives one.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveToTwips();

    QImage m_picture;
    float m_left = 0;
    float m_top = 0;
};

} // namespace platform
