// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The picture box: sizing to its picture, transparency, and positions in
// twips.

#include "platform/PictureBox.h"

#include <QTest>

namespace {

QImage solid(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

} // namespace

class tst_PictureBox : public QObject
{
    Q_OBJECT
private slots:
    void pictureSizesTheBox();
    void keepsTransparency();
    void positionsInTwips_data();
    void positionsInTwips();
};

void tst_PictureBox::pictureSizesTheBox()
{
    platform::PictureBox box;
    box.setPicture(solid(100, 30, Qt::white));
    QCOMPARE(box.size(), QSize(100, 30));
    QCOMPARE(box.widthTwips(), 1500.0f);
    QCOMPARE(box.heightTwips(), 450.0f);

    box.setPicture(solid(292, 62, Qt::gray));
    QCOMPARE(box.size(), QSize(292, 62));
    QCOMPARE(box.widthTwips(), 4380.0f);
    QCOMPARE(box.heightTwips(), 930.0f);
}

void tst_PictureBox::keepsTransparency()
{
    platform::PictureBox box;
    box.setPicture(solid(80, 22, Qt::transparent, QImage::Format_ARGB32));
    QVERIFY(box.picture().hasAlphaChannel());
    QCOMPARE(box.picture().pixelColor(0, 0).alpha(), 0);

    box.setPicture(solid(80, 22, Qt::red, QImage::Format_RGB888));
    QVERIFY(!box.picture().hasAlphaChannel());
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

QTEST_MAIN(tst_PictureBox)
#include "tst_PictureBox.moc"
