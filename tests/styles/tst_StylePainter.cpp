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
#include <set>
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

const styles::StyleSpec& firstOf(styles::Finish finish)
{
    const auto table = styles::styleTable();
    return *std::find_if(table.begin(), table.end(),
                         [finish](const styles::StyleSpec& style) { return style.finish == finish; });
}

const QList<std::pair<const char*, styles::StyleState>>& allStates()
{
    static const QList<std::pair<const char*, styles::StyleState>> states{
        {"normal", styles::StyleState::Normal},
        {"hover", styles::StyleState::Hover},
        {"pressed", styles::StyleState::Pressed},
        {"disabled", styles::StyleState::Disabled},
    };
    return states;
}

// The rows of a column that are fully opaque: the face's top and bottom.
std::pair<int, int> solidRows(const QImage& image, int x)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) == 255) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return {top, bottom};
}

double meanLuminanceOfRow(const QImage& image, int y)
{
    double sum = 0;
    for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
        sum += luminance(image.pixel(x, y));
    }
    return sum / (image.width() / 2);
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
        const int middle = qAlpha(image.pixel(image.width() / 2, image.height() / 2));
        if (style.finish == styles::Finish::Outline) {
            // A ring: see-through inside, solid at the middle of its sides
            // (at the smallest size, rounded ends of a ring 1.5 pixels wide).
            QCOMPARE(middle, 0);
            QVERIFY(qAlpha(image.pixel(0, image.height() / 2)) >= 192);
            QVERIFY(qAlpha(image.pixel(image.width() - 1, image.height() / 2)) >= 192);
        } else {
            // Glass is see-through in part everywhere.
            QVERIFY(middle >= 128);
        }
        const int corner = qAlpha(image.pixel(0, 0));
        if (style.finish == styles::Finish::Bevel) {
            QCOMPARE(corner, 255);
        } else {
            QVERIFY2(corner < 64, qPrintable(QString::number(corner)));
        }
    }

    void outlineIsARingOfTheTint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<int>("state");
        const QList<std::pair<const char*, QSize>> sizes{
            {"own", QSize(140, 36)}, {"low", QSize(80, 22)}, {"tall", QSize(60, 200)}};
        const QList<std::pair<const char*, QColor>> tints{{"red", QColor(0xe0, 0x00, 0x10)},
                                                          {"near white", QColor(0xf2, 0xf3, 0xee)},
                                                          {"near black", QColor(0x14, 0x18, 0x24)}};
        for (const auto& [sizeName, size] : sizes) {
            for (const auto& [tintName, tint] : tints) {
                for (const auto& [stateName, state] : allStates()) {
                    for (const int scale : {1, 2}) {
                        QTest::newRow(qPrintable(
                            QStringLiteral("%1 %2 %3 %4x").arg(sizeName, tintName, stateName).arg(scale)))
                            << size << scale << tint << int(state);
                    }
                }
            }
        }
    }

    // The outline is a ring and nothing else, in every state: its face lets
    // the page show through, its opaque pixels average to the body colour of
    // the state, lit at the top and shaded at the bottom, the other way round
    // when held down.
    void outlineIsARingOfTheTint()
    {
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QFETCH(QColor, tint);
        QFETCH(int, state);
        const styles::StyleSpec& style = firstOf(styles::Finish::Outline);
        styles::StyleDrawing drawing{size, tint, scale, styles::StyleState(state)};
        const QImage image = styles::paintStyle(style, drawing);
        const QImage normal = styles::paintStyle(style, {size, tint, scale});
        const int w = image.width();
        const int h = image.height();
        // Inside the ring and its rounded corners, nothing is drawn.
        const int inset = int(std::ceil(std::max(4.0, size.height() * 0.25) * scale));
        for (int y = inset; y < h - inset; ++y) {
            for (int x = inset; x < w - inset; ++x) {
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(sameAlpha(image, normal));

        int r = 0;
        int g = 0;
        int b = 0;
        int opaque = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) == 255) {
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++opaque;
                }
            }
        }
        QVERIFY(opaque > 0);
        // The colour the state gives the body, seen on the side of the ring.
        const QColor body = QColor::fromRgb(image.pixel(0, h / 2));
        const QColor mean(r / opaque, g / opaque, b / opaque);
        const QString colours = mean.name() + QStringLiteral(" against ") + body.name();
        QVERIFY2(std::abs(mean.red() - body.red()) <= 28 && std::abs(mean.green() - body.green()) <= 28 &&
                     std::abs(mean.blue() - body.blue()) <= 28,
                 qPrintable(colours));
        if (drawing.state == styles::StyleState::Normal) {
            QVERIFY2(std::abs(body.red() - tint.red()) <= 4 && std::abs(body.green() - tint.green()) <= 4 &&
                         std::abs(body.blue() - tint.blue()) <= 4,
                     qPrintable(body.name() + QStringLiteral(" for ") + tint.name()));
        }
        const double top = luminance(image.pixel(w / 2, 0));
        const double bottom = luminance(image.pixel(w / 2, h - 1));
        if (body.lightness() > 8 && body.lightness() < 247) {
            if (drawing.state == styles::StyleState::Pressed) {
                QVERIFY2(top < bottom, qPrintable(QStringLiteral("%1 above %2").arg(top).arg(bottom)));
            } else {
                QVERIFY2(top > bottom, qPrintable(QStringLiteral("%1 above %2").arg(top).arg(bottom)));
            }
        }
    }

    void roundIsCircularAtAnySquareSize_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("scale");
        for (const int side : {8, 23, 40, 137, 600}) {
            for (const int scale : {1, 2}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(side).arg(scale))) << side << scale;
            }
        }
    }

    // A round style at a square size is a disc: solid within its radius,
    // clear beyond it, and the same under every mirror and turn of the
    // square; a tint or a state changes none of it.
    void roundIsCircularAtAnySquareSize()
    {
        QFETCH(int, side);
        QFETCH(int, scale);
        const styles::StyleSpec& style = firstOf(styles::Finish::Round);
        const QImage image =
            styles::paintStyle(style, {QSize(side, side), QColor::fromRgb(style.color), scale});
        const int n = side * scale;
        QCOMPARE(image.size(), QSize(n, n));
        // The disc's edge is a line a pixel wide at 1x: solid within it,
        // clear beyond it, give or take the smoothing of the edge.
        const double centre = n / 2.0;
        const double inner = n / 2.0 - scale;
        const double outer = n / 2.0;
        // The message is made only for a pixel that fails: made for each of
        // the 1.4 million pixels of the largest row, it took minutes under
        // the sanitizers.
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                bool sound = distance < inner - 1.5 ? alpha == 255 : distance > outer + 1 ? alpha == 0 : true;
                for (const QPoint mirror : {QPoint(y, x), QPoint(n - 1 - x, y), QPoint(x, n - 1 - y)}) {
                    sound = sound && std::abs(alpha - qAlpha(image.pixel(mirror))) <= 8;
                }
                if (!sound) {
                    QFAIL(qPrintable(QStringLiteral("%1,%2 alpha %3, %4 from the centre")
                                         .arg(x)
                                         .arg(y)
                                         .arg(alpha)
                                         .arg(distance)));
                }
            }
        }
        for (const auto& [stateName, state] : allStates()) {
            const QImage other =
                styles::paintStyle(style, {QSize(side, side), QColor(0x20, 0x30, 0x40), scale, state});
            QVERIFY2(sameAlpha(image, other), stateName);
        }
    }

    void raisedHasASoftShadowBelow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QColor>("tint");
        const QList<std::pair<const char*, QColor>> tints{
            {"own", QColor::fromRgb(firstOf(styles::Finish::Raised).color)},
            {"near black", QColor(0x14, 0x18, 0x24)},
            {"saturated green", QColor(0x00, 0xb8, 0x40)}};
        for (const auto& [tintName, tint] : tints) {
            QTest::newRow(qPrintable(QStringLiteral("own size, %1").arg(tintName)))
                << QSize(140, 40) << 1 << tint;
            QTest::newRow(qPrintable(QStringLiteral("large at 2x, %1").arg(tintName)))
                << QSize(600, 120) << 2 << tint;
        }
        QTest::newRow("low") << QSize(80, 22) << 1 << QColor(0x80, 0x80, 0x80);
    }

    // Below the face a shadow that fades away over several rows, more of it
    // than above; the face lit from above; held down, a fainter shadow and a
    // face no longer lit from above.
    void raisedHasASoftShadowBelow()
    {
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QFETCH(QColor, tint);
        const styles::StyleSpec& style = firstOf(styles::Finish::Raised);
        const QImage up = styles::paintStyle(style, {size, tint, scale});
        const QImage down = styles::paintStyle(style, {size, tint, scale, styles::StyleState::Pressed});
        const int x = up.width() / 2;
        const auto [top, bottom] = solidRows(up, x);
        QVERIFY(top >= 0 && bottom > top);

        QList<int> shadow;
        for (int y = bottom + 1; y < up.height(); ++y) {
            const QRgb c = up.pixel(x, y);
            shadow << qAlpha(c);
            // Past the face's smoothed edge, the shadow alone.
            const bool dark = qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
            QVERIFY2(y <= bottom + scale || dark,
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(c, 8, 16)));
        }
        QString alphas;
        for (const int a : shadow) {
            alphas += QString::number(a) + QLatin1Char(' ');
        }
        QVERIFY2(shadow.size() >= 2 * scale, qPrintable(alphas));
        QVERIFY2(std::is_sorted(shadow.rbegin(), shadow.rend()), qPrintable("not fading: " + alphas));
        QVERIFY2(shadow.first() >= 64 && shadow.last() < 48, qPrintable(alphas));
        // Soft: several levels between the darkest and the clear page.
        QVERIFY2(std::set<int>(shadow.begin(), shadow.end()).size() >= std::size_t(2 * scale),
                 qPrintable(alphas));
        int above = 0;
        for (int y = 0; y < top; ++y) {
            above = std::max(above, qAlpha(up.pixel(x, y)));
        }
        QVERIFY2(above < shadow.first(), qPrintable(QStringLiteral("%1 above, %2").arg(above).arg(alphas)));

        const int inside = 2 * scale;
        QVERIFY(meanLuminanceOfRow(up, top + inside) > meanLuminanceOfRow(up, bottom - inside));
        QVERIFY(meanLuminanceOfRow(down, top + inside) <= meanLuminanceOfRow(down, bottom - inside) + 1);
        QVERIFY2(qAlpha(down.pixel(x, bottom + 1)) < shadow.first(), "held down, the shadow stays as dark");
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
