#include "platform/PictureBox.h"

#include "platform/LinkKeys.h"
#include "platform/TextDevice.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// One format for the retained image, chosen once per picture, so the reset on
// every redraw is a plain copy.
QImage preparedPicture(const QImage& picture)
{
    QImage prepared = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                        : QImage::Format_RGB32);
    setTextDeviceDpi(prepared);
    return prepared;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_metrics(textMetrics(m_drawFont)) {}

PictureBox::~PictureBox()
{
    endDrawing();
}

const QImage& PictureBox::image() const
{
    endDrawing();
    return m_image;
}

void PictureBox::setDrawFont(const QFont& font)
{
    m_drawFont = font;
    m_metrics = textMetrics(font);
}

void PictureBox::endDrawing() const
{
    m_painter.reset();
}

void PictureBox::setPicture(const QImage& picture)
{
    endDrawing();
    if (picture.cacheKey() != m_picture.cacheKey()) {
        m_picture = preparedPicture(picture);
    }
    m_image = m_picture;
    if (size() != m_picture.size()) {
        resize(m_picture.size());
    }
    update();
    emit pictureReset();
}

void PictureBox::cls()
{
    endDrawing();
    m_image = m_picture;
    m_currentX = 0;
    m_currentY = 0;
    update();
}

float PictureBox::widthTwips() const
{
    return twipsFromPixels(static_cast<float>(m_picture.width()));
}

float PictureBox::heightTwips() const
{
    return twipsFromPixels(static_cast<float>(m_picture.height()));
}

void PictureBox::setLeftTwips(float left)
{
    m_left = left;
    moveToTwips();
}

void PictureBox::setTopTwips(float top)
{
    m_top = top;
    moveToTwips();
}

void PictureBox::moveToTwips()
{
    const QPoint position(static_cast<int>(std::lround(pixelsFromTwips(m_left))),
                          static_cast<int>(std::lround(pixelsFromTwips(m_top))));
    if (pos() != position) {
        move(position);
    }
}

float PictureBox::textWidth(const QString& text) const
{
    return twipsFromPixels(static_cast<float>(m_metrics.horizontalAdvance(text)));
}

float PictureBox::textHeight(const QString& text) const
{
    Q_UNUSED(text) // one line of text is as high as its font
    return twipsFromPixels(static_cast<float>(m_metrics.height()));
}

void PictureBox::print(const QString& text)
{
    if (!m_image.isNull()) {
        if (!m_painter) {
            m_painter = std::make_unique<QPainter>(&m_image);
            m_painter->setRenderHint(QPainter::TextAntialiasing);
        }
        m_painter->setPen(m_foreColor);
        m_painter->setFont(m_drawFont);
        m_painter->drawText(
            QPointF(pixelsFromTwips(m_currentX), pixelsFromTwips(m_currentY) + m_metrics.ascent()), text);
    }
    m_currentX = 0;
    m_currentY += textHeight(text);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    endDrawing();
    QPainter painter(this);
    painter.drawImage(rect(), m_image);
    linkkeys::drawFocus(*this, painter);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (linkkeys::activates(event->key())) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace platform
