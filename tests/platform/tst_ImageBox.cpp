// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The image box: sizing to its image, transparency, and positions in
// twips.

#include "platform/ImageBox.h"

#include <QTest>

namespace {

QImage solid(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

} // namespace

class tst_ImageBox : public QObject
{
    Q_OBJECT
private slots:
    void imageSizesTheBox();
    void keepsTransparency();
    void positionsInTwips_data();
    void positionsInTwips();
};

void tst_ImageBox::imageSizesTheBox()
{
    platform::ImageBox box;
    box.setImage(solid(100, 30, Qt::white));
    QCOMPARE(box.size(), QSize(100, 30));
    QCOMPARE(box.widthTwips(), 1500.0f);
    QCOMPARE(box.heightTwips(), 450.0f);

    box.setImage(solid(292, 62, Qt::gray));
    QCOMPARE(box.size(), QSize(292, 62));
    QCOMPARE(box.widthTwips(), 4380.0f);
    QCOMPARE(box.heightTwips(), 930.0f);
}

void tst_ImageBox::keepsTransparency()
{
    platform::ImageBox box;
    box.setImage(solid(80, 22, Qt::transparent, QImage::Format_ARGB32));
    QVERIFY(box.image().hasAlphaChannel());
    QCOMPARE(box.image().pixelColor(0, 0).alpha(), 0);

    box.setImage(solid(80, 22, Qt::red, QImage::Format_RGB888));
    QVERIFY(!box.image().hasAlphaChannel());
}

void tst_ImageBox::positionsInTwips_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("whole pixels") << 1560.0f << 430.0f << QPoint(104, 29);
    QTest::newRow("largest preview") << 120.0f << 190.0f << QPoint(8, 13);
    QTest::newRow("half pixel rounds away") << 7.5f << 22.5f << QPoint(1, 2);
    QTest::newRow("negative") << -690.0f << -95.0f << QPoint(-46, -6);
}

void tst_ImageBox::positionsInTwips()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, pixels);
    QWidget frame;
    platform::ImageBox box(&frame);
    box.setLeftTwips(left);
    box.setTopTwips(top);
    QCOMPARE(box.leftTwips(), left);
    QCOMPARE(box.topTwips(), top);
    QCOMPARE(box.pos(), pixels);
}

QTEST_MAIN(tst_ImageBox)
#include "tst_ImageBox.moc"
