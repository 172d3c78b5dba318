// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The frame's title sits on its top border line, and the border as drawn is
// the one borderRect() reports, so centring on it can be relied on.

#include "platform/LineTitledFrame.h"

#include <QImage>
#include <QTest>

namespace {

struct Drawn
{
    int top = -1, bottom = -1, left = -1, right = -1; // the border lines
    int titleTop = -1, titleBottom = -1;              // the title's ink
};

// The first pixel along a line that differs from the ground.
int firstInk(const QImage& image, QPoint from, QPoint step, QRgb ground)
{
    for (QPoint at = from; image.rect().contains(at); at += step) {
        if (image.pixel(at) != ground) {
            return step.x() != 0 ? at.x() : at.y();
        }
    }
    return -1;
}

Drawn measure(const QImage& image, int titleLeft, int titleRight)
{
    const QRgb ground = image.pixel(image.width() / 2, image.height() / 2);
    Drawn drawn;
    const int w = image.width();
    const int h = image.height();
    drawn.top = firstInk(image, {w - 6, 0}, {0, 1}, ground);
    drawn.bottom = firstInk(image, {w / 2, h - 1}, {0, -1}, ground);
    drawn.left = firstInk(image, {0, h / 2}, {1, 0}, ground);
    drawn.right = firstInk(image, {w - 1, h / 2}, {-1, 0}, ground);
    for (int y = 0; y < h / 2; ++y) {
        for (int x = titleLeft; x < titleRight; ++x) {
            if (qGray(image.pixel(x, y)) < 100) { // text, not the lighter line
                drawn.titleTop = drawn.titleTop < 0 ? y : drawn.titleTop;
                drawn.titleBottom = y;
            }
        }
    }
    return drawn;
}

} // namespace

class tst_LineTitledFrame : public QObject
{
    Q_OBJECT
private slots:
    void titleOnTheLine_data();
    void titleOnTheLine();
};

void tst_LineTitledFrame::titleOnTheLine_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the preview frame") << 8.25 << QSize(309, 81);
    QTest::newRow("a larger font") << 14.0 << QSize(309, 81);
}

void tst_LineTitledFrame::titleOnTheLine()
{
    QFETCH(qreal, points);
    QFETCH(QSize, size);
    platform::LineTitledFrame frame(QStringLiteral("Preview"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    frame.setFont(font);
    frame.resize(size);
    const QImage image = frame.grab().toImage();
    const int titleLeft = 8;
    const Drawn drawn =
        measure(image, titleLeft, titleLeft + frame.fontMetrics().horizontalAdvance(frame.title()));
    QVERIFY(drawn.titleTop >= 0);

    const double titleMiddle = (drawn.titleTop + drawn.titleBottom) / 2.0;
    QVERIFY2(qAbs(drawn.top - titleMiddle) <= 1.5, qPrintable(QStringLiteral("line at %1, title %2..%3")
                                                                  .arg(drawn.top)
                                                                  .arg(drawn.titleTop)
                                                                  .arg(drawn.titleBottom)));
    // The border as drawn is the one reported, within the style's one-pixel
    // inset, and runs round the widget.
    const QRect border = frame.borderRect();
    QVERIFY(qAbs(drawn.top - border.top()) <= 1);
    QVERIFY(qAbs(drawn.bottom - border.bottom()) <= 1);
    QVERIFY(qAbs(drawn.left - border.left()) <= 1);
    QVERIFY(qAbs(drawn.right - border.right()) <= 1);
    QCOMPARE(border.left(), 0);
    QCOMPARE(border.bottom(), size.height() - 1);
}

QTEST_MAIN(tst_LineTitledFrame)
#include "tst_LineTitledFrame.moc"
