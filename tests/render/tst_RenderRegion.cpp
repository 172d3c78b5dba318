// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A part of the button, rendered alone, is pixel for pixel that part of the
// whole button: what the preview shows of a large picture is what it is.

#include "render/ButtonRenderer.h"
#include "render/renderButton.h"

#include <QGuiApplication>
#include <QTest>

namespace {

QImage gradient(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgba(x * 255 / width, y * 255 / height, 90, 128 + (x + y) % 128));
        }
    }
    return image;
}

render::ButtonDesign design(const QImage& background, int lines, render::Alignment alignment)
{
    render::ButtonDesign button;
    button.background = background;
    button.lineCount = lines;
    button.alignment = alignment;
    button.lines = {QStringLiteral("Quite a long first line"), QStringLiteral("Line 2"), QStringLiteral("3")};
    return button;
}

} // namespace

class tst_RenderRegion : public QObject
{
    Q_OBJECT
private slots:
    void partIsThatPartOfTheWhole_data();
    void partIsThatPartOfTheWhole();
};

void tst_RenderRegion::partIsThatPartOfTheWhole_data()
{
    QTest::addColumn<render::ButtonDesign>("button");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("expected"); // the part that exists, at scale 1
    const QImage plain = gradient(400, 90, QImage::Format_RGB32);
    const QImage transparent = gradient(400, 90, QImage::Format_ARGB32);
    const auto center = render::Alignment::Center;
    QTest::newRow("the middle, under the caption")
        << design(plain, 3, center) << QRect(120, 20, 160, 50) << 1.0 << QRect(120, 20, 160, 50);
    QTest::newRow("the left edge, left aligned")
        << design(plain, 2, render::Alignment::Left) << QRect(0, 10, 90, 70) << 1.0 << QRect(0, 10, 90, 70);
    QTest::newRow("the right edge, right aligned") << design(plain, 1, render::Alignment::Right)
                                                   << QRect(300, 0, 100, 90) << 1.0 << QRect(300, 0, 100, 90);
    QTest::newRow("reaching past the picture")
        << design(plain, 3, center) << QRect(350, -20, 200, 60) << 1.0 << QRect(350, 0, 50, 40);
    QTest::newRow("with transparency")
        << design(transparent, 2, center) << QRect(101, 33, 97, 31) << 1.0 << QRect(101, 33, 97, 31);
    QTest::newRow("at twice the size")
        << design(plain, 3, center) << QRect(120, 20, 160, 50) << 2.0 << QRect(120, 20, 160, 50);
}

void tst_RenderRegion::partIsThatPartOfTheWhole()
{
    QFETCH(render::ButtonDesign, button);
    QFETCH(QRect, region);
    QFETCH(qreal, scale);
    QFETCH(QRect, expected);
    const QImage whole = render::renderButton(button, scale);
    const QImage part = render::renderButton(button, scale, region);
    const QRect scaled(QPoint(expected.topLeft()) * scale, expected.size() * scale);
    QCOMPARE(part.size(), scaled.size());
    QCOMPARE(part.devicePixelRatio(), scale);
    QCOMPARE(part.format(), whole.format());
    QImage expectedPixels = whole.copy(scaled);
    expectedPixels.setDevicePixelRatio(scale);
    QCOMPARE(part, expectedPixels);

    // The window's renderer, which keeps work between calls, gives the same
    // part, and the whole again after it.
    render::ButtonRenderer renderer;
    QCOMPARE(renderer.render(button, scale), whole);
    QCOMPARE(renderer.render(button, scale, region), expectedPixels);
    QCOMPARE(renderer.render(button, scale), whole);
}

QTEST_MAIN(tst_RenderRegion) // fonts need a QGuiApplication
#include "tst_RenderRegion.moc"
