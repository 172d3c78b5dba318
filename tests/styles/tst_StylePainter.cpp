// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The library's styles drawn at run time: at their own size and colour they
// are the shipped pictures; in any tint they keep their shape, their light
// and their grain; at any size from the smallest to the largest they stay a
// button.

#include "styles/StylePainter.h"
#include "styles/StyleTable.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QString shippedPath(const styles::StyleSpec& style)
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR") +
           QStringLiteral("/Template/%1/%2").arg(QString::fromUtf8(style.set), QString::fromUtf8(style.name));
}

QImage shipped(const QString& path)
{
    // The reader takes "@2x" in a name for a device pixel ratio: the pixels
    // are what is compared.
    QImageReader reader(path, "png");
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

double luminance(QRgb c)
{
    return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
}

struct Look
{
    double body = 0;      // median lightness of the opaque pixels (half or more)
    double lightest = 0;  // of the opaque pixels
    double darkest = 255; // of the opaque pixels
    double grain = 0;     // mean step between neighbours across the middle row band
    QRgb mean = 0;        // of the opaque pixels

    // How much of the room above the body the highlights take, and of the
    // room below it the shadows and edges: a light tint leaves little room
    // above, a dark one little below.
    double highlight() const { return (lightest - body) / std::max(1.0, 255.0 - body); }
    double shade() const { return (body - darkest) / std::max(1.0, body); }
};

Look lookOf(const QImage& image)
{
    Look look;
    std::vector<double> levels;
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) >= 128) {
                levels.push_back(luminance(c));
                red += qRed(c);
                green += qGreen(c);
                blue += qBlue(c);
            }
        }
    }
    const double opaque = double(levels.size());
    look.mean = qRgb(int(red / opaque), int(green / opaque), int(blue / opaque));
    std::nth_element(levels.begin(), levels.begin() + qsizetype(levels.size() / 2), levels.end());
    look.body = levels[levels.size() / 2];
    look.lightest = *std::max_element(levels.begin(), levels.end());
    look.darkest = *std::min_element(levels.begin(), levels.end());
    // A band below the gloss and above the shadow, away from the ends.
    const int y0 = image.height() * 55 / 100;
    const int y1 = image.height() * 70 / 100;
    const int x0 = image.width() / 4;
    const int x1 = image.width() * 3 / 4;
    double steps = 0;
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            steps += std::abs(luminance(image.pixel(x + 1, y)) - luminance(image.pixel(x, y))) +
                     std::abs(luminance(image.pixel(x, y + 1)) - luminance(image.pixel(x, y)));
            ++count;
        }
    }
    look.grain = steps / count;
    return look;
}

bool sameAlpha(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(a.pixel(x, y)) != qAlpha(b.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// How far apart two colours are in hue and saturation alone, their lightness
// taken out: a gel is lighter than its tint all over, yet of its hue.
int chromaDistance(QRgb a, QRgb b)
{
    const int la = (qRed(a) + qGreen(a) + qBlue(a)) / 3;
    const int lb = (qRed(b) + qGreen(b) + qBlue(b)) / 3;
    return std::abs((qRed(a) - la) - (qRed(b) - lb)) + std::abs((qGreen(a) - la) - (qGreen(b) - lb)) +
           std::abs((qBlue(a) - la) - (qBlue(b) - lb));
}

bool hasGrain(const styles::StyleSpec& style)
{
    return style.finish == styles::Finish::Metal || style.finish == styles::Finish::Texture;
}

} // namespace

class tst_StylePainter : public QObject
{
    Q_OBJECT

private slots:
    void ownLookIsTheShippedPicture_data()
    {
        QTest::addColumn<int>("index");
        const auto table = styles::styleTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(table[i].set, table[i].name))) << int(i);
        }
    }

    // The own colour given as a tint is no tint: the picture the library
    // ships, at 1x and 2x, byte for byte.
    void ownLookIsTheShippedPicture()
    {
        QFETCH(int, index);
        const styles::StyleSpec& style = styles::styleTable()[std::size_t(index)];
        const QString path = shippedPath(style);
        const QImage at1x = shipped(path);
        const QImage at2x = shipped(path + QStringLiteral("@2x.png"));
        QVERIFY2(!at1x.isNull() && !at2x.isNull(), qPrintable(path));
        const QColor own = QColor::fromRgb(style.color);
        QCOMPARE(styles::paintStyle(style, {QSize(style.width, style.height), own, 1}), at1x);
        QCOMPARE(styles::paintStyle(style, {QSize(style.width, style.height), own, 2}), at2x);
    }

    void tintKeepsTheLook_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("tint");
        const QList<std::pair<const char*, QColor>> tints{
            {"very dark", QColor(0x14, 0x18, 0x24)},     {"very light", QColor(0xf2, 0xf3, 0xee)},
            {"saturated red", QColor(0xe0, 0x00, 0x10)}, {"saturated green", QColor(0x00, 0xb8, 0x40)},
            {"grey", QColor(0x80, 0x80, 0x80)},
        };
        const auto table = styles::styleTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            for (const auto& [name, tint] : tints) {
                QTest::newRow(qPrintable(QStringLiteral("%1/%2 %3").arg(table[i].set, table[i].name, name)))
                    << int(i) << tint;
            }
        }
    }

    // Every style in every tint: the same shape, highlights lighter than the
    // body and edges darker in the measure of the style's own look, grain
    // where the style has grain, and the picture taking the tint's colour.
    void tintKeepsTheLook()
    {
        QFETCH(int, index);
        QFETCH(QColor, tint);
        const styles::StyleSpec& style = styles::styleTable()[std::size_t(index)];
        const QSize size(style.width, style.height);
        const QImage own = styles::paintStyle(style);
        const QImage tinted = styles::paintStyle(style, {size, tint, 1});
        QCOMPARE(tinted.size(), size);
        QVERIFY2(sameAlpha(own, tinted), "the shape changed with the colour");

        const Look ownLook = lookOf(own);
        const Look look = lookOf(tinted);
        const auto describe = [](const Look& l) {
            return QStringLiteral("highlight %1, shade %2, grain %3")
                .arg(l.highlight(), 0, 'f', 3)
                .arg(l.shade(), 0, 'f', 3)
                .arg(l.grain, 0, 'f', 2);
        };
        const QString both =
            describe(look) + QStringLiteral(" where the own colour has ") + describe(ownLook);
        // A flat face has only a faint lift, a level or two under a light
        // tint: lighter all the same. The others keep their gloss in measure.
        QVERIFY2(look.lightest > look.body, qPrintable(both));
        if (style.finish != styles::Finish::Flat) {
            QVERIFY2(look.highlight() >= ownLook.highlight() * 0.4, qPrintable(both));
        }
        // Below a body as dark as black, nothing can be darker.
        QVERIFY2((look.darkest < look.body && look.shade() >= ownLook.shade() * 0.4) || look.body < 2,
                 qPrintable(both));
        if (hasGrain(style)) {
            QVERIFY2(look.grain >= std::max(0.5, ownLook.grain * 0.2), qPrintable(both));
        }
        const QRgb wanted = tint.rgb();
        QVERIFY2(chromaDistance(look.mean, wanted) < chromaDistance(ownLook.mean, wanted) ||
                     chromaDistance(wanted, style.color) < 40,
                 qPrintable(QStringLiteral("mean %1, tint %2, own mean %3")
                                .arg(QColor(look.mean).name(), tint.name(), QColor(ownLook.mean).name())));
    }

    void anySizeIsAButton_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        const auto table = styles::styleTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const QString name = QStringLiteral("%1/%2").arg(table[i].set, table[i].name);
            QTest::newRow(qPrintable(name + " smallest")) << int(i) << QSize(8, 8) << 1;
            QTest::newRow(qPrintable(name + " wide")) << int(i) << QSize(600, 120) << 1;
        }
        QTest::newRow("largest at 2x") << 0 << QSize(2000, 400) << 2;
        QTest::newRow("largest texture at 2x") << int(table.size() - 1) << QSize(2000, 2000) << 1;
    }

    // The picture has exactly the size asked, times the scale, and is solid
    // in its middle; rounded shapes stay see-through in their corners.
    void anySizeIsAButton()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        const styles::StyleSpec& style = styles::styleTable()[std::size_t(index)];
        const QImage image = styles::paintStyle(style, {size, QColor::fromRgb(style.color), scale});
        QCOMPARE(image.size(), size * scale);
        // Glass is see-through in part everywhere.
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) >= 128);
        const int corner = qAlpha(image.pixel(0, 0));
        if (style.finish == styles::Finish::Bevel) {
            QCOMPARE(corner, 255);
        } else {
            QVERIFY2(corner < 64, qPrintable(QString::number(corner)));
        }
    }

    void findsStylesBySetAndName()
    {
        const styles::StyleSpec* blue = styles::findStyle(QStringLiteral("Glass"), QStringLiteral("Blue"));
        QVERIFY(blue);
        QCOMPARE(QString::fromUtf8(blue->set), QStringLiteral("Glass"));
        QCOMPARE(blue->finish, styles::Finish::Glass);
        // The same name in another set is another style; a name no set has is none.
        QVERIFY(styles::findStyle(QStringLiteral("Classic Bevel"), QStringLiteral("Blue")) != blue);
        QVERIFY(!styles::findStyle(QStringLiteral("Glass"), QStringLiteral("Mauve")));
        QVERIFY(!styles::findStyle(QStringLiteral("glass"), QStringLiteral("Blue")));
    }
};

QTEST_MAIN(tst_StylePainter)
#include "tst_StylePainter.moc"
