// The preview's picture box: sizing, the retained image, twips, and text
// measured on the fixed 96 DPI device whatever the screen says.

#include "platform/PictureBox.h"

#include <QTest>

namespace {

QImage solid(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

QFont captionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// Pixels of image that differ from color.
int pixelsOtherThan(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) != color;
        }
    }
    return count;
}

} // namespace

class tst_PictureBox : public QObject
{
    Q_OBJECT
private slots:
    void pictureSizesTheBoxAndResetsDrawing();
    void keepsTransparency();
    void positionsInTwips_data();
    void positionsInTwips();
    void measuresOnTheFixedTextDevice();
    void printsAtTheDrawingPositionInColor();
};

void tst_PictureBox::pictureSizesTheBoxAndResetsDrawing()
{
    platform::PictureBox box;
    box.setPicture(solid(100, 30, Qt::white));
    QCOMPARE(box.size(), QSize(100, 30));
    QCOMPARE(box.widthTwips(), 1500.0f);
    QCOMPARE(box.heightTwips(), 450.0f);

    box.setDrawFont(captionFont());
    box.print(QStringLiteral("Ink"));
    QVERIFY(box.image() != box.picture());

    box.cls();
    QCOMPARE(box.image(), box.picture());

    box.print(QStringLiteral("Ink"));
    box.setPicture(box.picture()); // assigning the picture again drops the drawing
    QCOMPARE(box.image(), box.picture());

    box.setPicture(solid(292, 62, Qt::gray));
    QCOMPARE(box.size(), QSize(292, 62));
    QCOMPARE(box.widthTwips(), 4380.0f);
    QCOMPARE(box.heightTwips(), 930.0f);
}

void tst_PictureBox::keepsTransparency()
{
    platform::PictureBox box;
    box.setPicture(solid(80, 22, Qt::transparent, QImage::Format_ARGB32));
    QVERIFY(box.image().hasAlphaChannel());
    QCOMPARE(box.image().pixelColor(0, 0).alpha(), 0);

    box.setPicture(solid(80, 22, Qt::red, QImage::Format_RGB888));
    QVERIFY(!box.image().hasAlphaChannel());
}

void tst_PictureBox::positionsInTwips_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("whole pixels") << 1560.0f << 430.0f << QPoint(104, 29);
    QTest::newRow("largest preview") << 120.0f << 190.0f << QPoint(8, 13);
    QTest::newRow("half pixel rounds away") << 7.5f << 22.5f << QPoint(1, 2);
    QTest::newRow("negative") << -690.0f << -95.0f << QPoint(-46, -6);
}

void tst_PictureBox::positionsInTwips()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, pixels);
    QWidget frame;
    platform::PictureBox box(&frame);
    box.setLeftTwips(left);
    box.setTopTwips(top);
    QCOMPARE(box.leftTwips(), left);
    QCOMPARE(box.topTwips(), top);
    QCOMPARE(box.pos(), pixels);
}

void tst_PictureBox::measuresOnTheFixedTextDevice()
{
    // Arial resolves to a metric-compatible face: 8.25 pt bold at 96 DPI is
    // 11 px, 12.281 px high, "Line 1" 31.75 px wide, at 15 twips a pixel.
    platform::PictureBox box;
    box.setDrawFont(captionFont());
    QVERIFY(qAbs(box.textHeight(QStringLiteral("Line 1")) - 12.281f * 15.0f) < 1.0f);
    QVERIFY(qAbs(box.textWidth(QStringLiteral("Line 1")) - 31.75f * 15.0f) < 1.0f);
    QCOMPARE(box.textWidth(QString()), 0.0f);
    QCOMPARE(box.textHeight(QString()), box.textHeight(QStringLiteral("Line 1")));
    QVERIFY(box.textWidth(QStringLiteral("Line 1 Line 1")) > 2 * box.textWidth(QStringLiteral("Line 1")));
}

void tst_PictureBox::printsAtTheDrawingPositionInColor()
{
    platform::PictureBox box;
    box.setPicture(solid(100, 30, Qt::white));
    box.setDrawFont(captionFont());
    box.setForeColor(Qt::red);
    box.setCurrentX(60 * 15);
    box.setCurrentY(10 * 15);
    box.print(QStringLiteral("X"));

    const QImage& drawn = box.image();
    // Nothing left of or above the drawing position; the background elsewhere untouched.
    QCOMPARE(pixelsOtherThan(drawn.copy(0, 0, 59, 30), Qt::white), 0);
    QCOMPARE(pixelsOtherThan(drawn.copy(0, 0, 100, 10), Qt::white), 0);
    QVERIFY(pixelsOtherThan(drawn.copy(60, 10, 12, 13), Qt::white) > 10);
    bool sawRed = false;
    for (int y = 10; y < 23 && !sawRed; ++y) {
        for (int x = 60; x < 72 && !sawRed; ++x) {
            sawRed = drawn.pixelColor(x, y) == QColor(Qt::red);
        }
    }
    QVERIFY(sawRed);
    // The next line starts below, at the left edge.
    QCOMPARE(box.currentX(), 0.0f);
    QCOMPARE(box.currentY(), 150.0f + box.textHeight(QStringLiteral("X")));
}

QTEST_MAIN(tst_PictureBox)
#include "tst_PictureBox.moc"
