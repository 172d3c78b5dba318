// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's own pictures against the numbers they are drawn to: the six
// caption-mode bitmaps pixel by pixel, the preview's default picture, and the
// sizes, formats and key pixels of the rendered artwork.

#include "art/Artwork.h"

#include <QFileInfo>
#include <QSvgRenderer>
#include <QTest>

using art::CaptionMode;

Q_DECLARE_METATYPE(art::CaptionMode)

namespace {

// The first pixel where `image` differs from what `expected(x, y)` says, as
// readable text, or an empty string when every pixel matches.
template <typename Expected> QString firstMismatch(const QImage& image, Expected expected)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor want = expected(x, y);
            const QColor got = image.pixelColor(x, y);
            if (got != want) {
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb));
            }
        }
    }
    return {};
}

bool anyPixel(const QImage& image, const std::function<bool(QColor)>& test)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

QList<QPoint> corners(QSize size)
{
    return {{0, 0}, {size.width() - 1, 0}, {0, size.height() - 1}, {size.width() - 1, size.height() - 1}};
}

} // namespace

class tst_Artwork : public QObject
{
    Q_OBJECT
private slots:
    void captionModeBars_data();
    void captionModeBars();
    void defaultPreviewPicture();
    void opaquePictures_data();
    void opaquePictures();
    void windowIcon();
    void desktopIcons_data();
    void desktopIcons();
    void handCursor();
};

// Every bar as a rectangle: left, top, length, and always two rows high. Bars
// 16 long sit in columns 2 to 17; the line-count pictures leave three gray
// rows between bars, the alignment pictures two. The two-line block is 7 rows
// in 20: the odd row left over goes below it.
void tst_Artwork::captionModeBars_data()
{
    QTest::addColumn<CaptionMode>("mode");
    QTest::addColumn<QList<QRect>>("bars");
    QTest::newRow("single") << CaptionMode::Single << QList<QRect>{{2, 9, 16, 2}};
    QTest::newRow("double") << CaptionMode::Double << QList<QRect>{{2, 6, 16, 2}, {2, 11, 16, 2}};
    QTest::newRow("triple") << CaptionMode::Triple
                            << QList<QRect>{{2, 4, 16, 2}, {2, 9, 16, 2}, {2, 14, 16, 2}};
    QTest::newRow("left") << CaptionMode::Left << QList<QRect>{{2, 5, 13, 2}, {2, 9, 16, 2}, {2, 13, 12, 2}};
    QTest::newRow("center") << CaptionMode::Center
                            << QList<QRect>{{4, 5, 12, 2}, {2, 9, 16, 2}, {5, 13, 10, 2}};
    QTest::newRow("right") << CaptionMode::Right
                           << QList<QRect>{{5, 5, 13, 2}, {2, 9, 16, 2}, {6, 13, 12, 2}};
}

void tst_Artwork::captionModeBars()
{
    QFETCH(CaptionMode, mode);
    QFETCH(QList<QRect>, bars);

    const QImage image = art::captionMode(mode);
    QCOMPARE(image.size(), QSize(20, 20));
    QCOMPARE(image.depth(), 24);
    QVERIFY(!image.hasAlphaChannel());
    const QString mismatch = firstMismatch(image, [&bars](int x, int y) {
        const bool onBar =
            std::any_of(bars.begin(), bars.end(), [x, y](QRect bar) { return bar.contains(x, y); });
        return onBar ? QColor(Qt::black) : QColor(185, 185, 185);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_Artwork::defaultPreviewPicture()
{
    const QImage image = art::defaultPreviewPicture();
    QCOMPARE(image.size(), QSize(100, 30));
    QCOMPARE(image.depth(), 24);
    // Black from (2, 2) up to, not including, (94, 24): margins of 2 at the
    // top and left, 6 at the right and bottom.
    const QString mismatch = firstMismatch(image, [](int x, int y) {
        const bool inside = x >= 2 && x < 94 && y >= 2 && y < 24;
        return inside ? QColor(Qt::black) : QColor(Qt::white);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_Artwork::opaquePictures_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("title banner") << art::titleBanner() << QSize(250, 37) << true;
    QTest::newRow("converter logo") << art::converterLogo() << QSize(48, 34) << false;
    QTest::newRow("title banner at 2x") << art::titleBanner(2) << QSize(500, 74) << true;
    QTest::newRow("converter logo at 2x") << art::converterLogo(2) << QSize(96, 68) << false;
}

// Both are drawings, not flat fills: the banner's light lettering on its dark
// ground, the logo's colored emblem with a transparent surround.
void tst_Artwork::opaquePictures()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);

    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), !opaque);
    if (opaque) {
        QCOMPARE(image.depth(), 24);
        QVERIFY(anyPixel(image, [](QColor c) { return c.lightness() > 230; }));
        QVERIFY(anyPixel(image, [](QColor c) { return c.lightness() < 80; }));
    } else {
        for (const QPoint corner : corners(size)) {
            QCOMPARE(image.pixelColor(corner).alpha(), 0);
        }
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
    }
}

void tst_Artwork::windowIcon()
{
    const QIcon icon = art::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
             qPrintable(QDebug::toString(sizes)));
    for (const int side : {16, 32}) {
        const QImage image = icon.pixmap(side).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(image.pixelColor(side / 2, side / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
}

// The desktop icons at the paths the .desktop file's icon name resolves to.
void tst_Artwork::desktopIcons_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 32, 48, 128}) {
        QTest::addRow("%dx%d", side, side) << side;
    }
    QTest::addRow("scalable") << 0;
}

void tst_Artwork::desktopIcons()
{
    QFETCH(int, side);
    const QString root = QStringLiteral(QUORVELLE_ICON_DIR "/hicolor/");
    const QString name = QStringLiteral("example.quorvelle.Quorvelle");
    if (side == 0) {
        const QString path = root + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg");
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());
        return;
    }
    const QString path = root + QStringLiteral("%1x%1/apps/").arg(side) + name + QStringLiteral(".png");
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(side, side));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.pixelColor(side / 2, side / 2).alpha(), 255);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void tst_Artwork::handCursor()
{
    const QImage image = art::handCursor();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(art::handHotSpot, QPoint(10, 8));

    // The fingertip is the hot spot: its outline is solid there, and nothing
    // of the hand reaches above it.
    const QPoint tip = art::handHotSpot;
    QCOMPARE(image.pixelColor(tip), QColor(Qt::black));
    for (int y = 0; y < tip.y(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY2(image.pixelColor(x, y).alpha() == 0,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // White inside the finger, just below the tip's outline.
    QCOMPARE(image.pixelColor(tip + QPoint(0, 2)), QColor(Qt::white));
    for (const QPoint corner : corners(image.size())) {
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    }
}

QTEST_MAIN(tst_Artwork)
#include "tst_Artwork.moc"
