#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <memory>

namespace platform {

// A borderless picture box that always takes the size of its picture and keeps
// a retained image: the picture plus everything drawn on it since the last
// reset. Positions and sizes are in twips; text is measured and drawn on the
// fixed 96 DPI text device.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Assigning the picture resets the retained image to the bare picture and
    // sizes the box to it.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

    // The picture plus everything drawn on it.
    const QImage& image() const;

    // Clears all drawing back to the bare picture.
    void cls();

    float widthTwips() const;
    float heightTwips() const;
    float leftTwips() const { return m_left; }
    float topTwips() const { return m_top; }
    void setLeftTwips(float left);
    void setTopTwips(float top);

    // Top-left corner of the next text drawn, in twips inside the box.
    float currentX() const { return m_currentX; }
    float currentY() const { return m_currentY; }
    void setCurrentX(float x) { m_currentX = x; }
    void setCurrentY(float y) { m_currentY = y; }

    const QFont& drawFont() const { return m_drawFont; }
    void setDrawFont(const QFont& font);
    const QColor& foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& color) { m_foreColor = color; }

    float textWidth(const QString& text) const;
    float textHeight(const QString& text) const;

    // Draws text at the drawing position, in the draw font and fore colour,
    // with a transparent background, then moves the position to the next line.
    void print(const QString& text);

    QSize sizeHint() const override { return m_picture.size(); }
    ~PictureBox() override;

signals:
    // A left click, or Space or Return while the box has the focus (boxes
    // that act as links are given a focus policy).
    void clicked();
    // The picture was assigned (again): the retained image is bare. Every
    // redraw of the preview starts with this.
    void pictureReset();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveToTwips();
    // Drawing goes through one painter per retained image; it is ended
    // before anyone reads or replaces the image.
    void endDrawing() const;

    QImage m_picture;
    QImage m_image;
    float m_left = 0;
    float m_top = 0;
    float m_currentX = 0;
    float m_currentY = 0;
    QFont m_drawFont;
    QFontMetricsF m_metrics;
    QColor m_foreColor = Qt::black;
    mutable std::unique_ptr<QPainter> m_painter;
};

} // namespace platform
