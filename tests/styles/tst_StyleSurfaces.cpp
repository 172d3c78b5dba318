// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The fast paths behind procedural surfaces and large pictures: noise a row
// at a time must give the very doubles of noise point by point, a surface
// drawn in bands on several threads the very pixels of one drawn on one, and
// a style painted in tiles side by side the very pixels of one painting in
// one go, whoever calls and however many threads the pool has.

#include "styles/Noise.h"
#include "styles/NoiseRows.h"
#include "styles/PixelMath.h"
#include "styles/RowBands.h"
#include "styles/StylePainter.h"
#include "styles/StyleTable.h"
#include "styles/Textures.h"

#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Pixel centres as a surface drawn at scale places them, on the 1x surface,
// then stretched and shifted as a noise term asks.
std::vector<double> centres(int count, int scale, double stretch, double shift)
{
    std::vector<double> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(((i + 0.5) / scale - 0.5) / stretch + shift);
    }
    return result;
}

// Sets the global pool's size for the life of the object.
class PoolSize
{
public:
    explicit PoolSize(int threads) : m_before(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolSize() { QThreadPool::globalInstance()->setMaxThreadCount(m_before); }
    PoolSize(const PoolSize&) = delete;
    PoolSize& operator=(const PoolSize&) = delete;

private:
    int m_before;
};

// The first style of a finish in the table.
const styles::StyleSpec& firstOf(styles::Finish finish)
{
    const auto table = styles::styleTable();
    return *std::find_if(table.begin(), table.end(),
                         [&](const auto& style) { return style.finish == finish; });
}

// The style painted by one painter over the whole picture, on a pool thread:
// there Qt fills each shape itself, as it does for every tile.
QImage paintedInOneGo(const styles::StyleSpec& style, const styles::StyleDrawing& drawing)
{
    QImage image(drawing.size * drawing.scale, QImage::Format_ARGB32_Premultiplied);
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.scale(drawing.scale, drawing.scale);
            styles::paintStyleOn(p, style, drawing);
        }
        done.release();
    });
    done.acquire();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The style drawn by each of count pool threads at once.
std::vector<QImage> drawnOnPoolThreads(const styles::StyleSpec& style, const styles::StyleDrawing& drawing,
                                       int count)
{
    std::vector<QImage> images(static_cast<std::size_t>(count));
    QSemaphore done;
    for (QImage& image : images) {
        QThreadPool::globalInstance()->start([&] {
            image = styles::paintStyle(style, drawing);
            done.release();
        });
    }
    // A draw waiting for a thread no one gives back would hang here.
    if (!done.tryAcquire(count, 120 * 1000)) {
        qFatal("drawing on every pool thread at once did not finish");
    }
    return images;
}

} // namespace

class tst_StyleSurfaces : public QObject
{
    Q_OBJECT

private slots:
    void noiseRowsAreNoisePointByPoint_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("octaves"); // 0: smooth
        QTest::addColumn<double>("stretchX");
        QTest::addColumn<double>("shiftX");
        QTest::addColumn<double>("stretchY");
        QTest::addColumn<double>("shiftY");
        // Scale 2 and 3 put the first centres left of zero, in cell -1.
        QTest::newRow("smooth, 1x") << 1 << 0 << 9.0 << 100.0 << 1 / 1.3 << 0.0;
        QTest::newRow("smooth, 2x, cells of a pixel") << 2 << 0 << 1.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("one octave, 3x") << 3 << 1 << 3.6 << 0.0 << 3.6 << 0.0;
        QTest::newRow("four octaves, 1x") << 1 << 4 << 70.0 << 0.0 << 22.0 << 0.0;
        QTest::newRow("six octaves, 2x, shifted") << 2 << 6 << 32.0 << 40.0 << 20.0 << 5.0;
    }

    void noiseRowsAreNoisePointByPoint()
    {
        QFETCH(int, scale);
        QFETCH(int, octaves);
        QFETCH(double, stretchX);
        QFETCH(double, shiftX);
        QFETCH(double, stretchY);
        QFETCH(double, shiftY);
        const int width = 83 * scale;
        const int height = 17 * scale;
        const styles::Noise noise(0x5eed1234U);
        const std::vector<double> xs = centres(width, scale, stretchX, shiftX);
        const std::vector<double> ys = centres(height, scale, stretchY, shiftY);
        const bool smooth = octaves == 0;
        const int axisOctaves = smooth ? 1 : octaves;
        const styles::NoiseRows rows(
            noise, styles::NoiseAxis(xs, axisOctaves, 17.3), styles::NoiseAxis(ys, axisOctaves, 5.9),
            smooth ? styles::NoiseRows::Kind::Smooth : styles::NoiseRows::Kind::Fractal);
        // Top to bottom, as a band asks, and in jumps both ways, as bands
        // of other sizes would start: the cursor keeps lattice rows between
        // calls, and must never blend a pair it no longer holds.
        std::vector<int> order(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            order[std::size_t(y)] = y;
        }
        for (int y = 0; y < height; ++y) {
            order.push_back((y * 7) % height);
        }
        for (int y = height - 1; y >= 0; --y) {
            order.push_back(y);
        }
        styles::NoiseRowCursor cursor(rows);
        for (const int y : order) {
            const std::vector<double>& row = cursor.at(y);
            QCOMPARE(int(row.size()), width);
            for (int x = 0; x < width; ++x) {
                const double expected = smooth
                                            ? noise.smooth(xs[std::size_t(x)], ys[std::size_t(y)])
                                            : noise.fractal(xs[std::size_t(x)], ys[std::size_t(y)], octaves);
                if (row[std::size_t(x)] != expected) {
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(row[std::size_t(x)], 0, 'g', 17)
                                         .arg(expected, 0, 'g', 17)));
                }
            }
        }
    }

    // The stand-ins for floor and sin in the pixel loops: floor exactly, sin
    // to a few units in the last place over every argument a surface makes.
    void pixelMathMatchesTheLibrary()
    {
        const double below = std::nextafter(0.5, 0.0);
        for (const double x : {0.0, -0.0, 0.25, below, 0.5, 1.0, std::nextafter(1.0, 0.0), -0.25, -0.5, -1.0,
                               std::nextafter(-1.0, 0.0), -2.5, 123.999999, 1e9 + 0.5, -1e12 - 0.25,
                               std::ldexp(1.0, 50) + 0.5, -std::ldexp(1.0, 50) - 0.5}) {
            QVERIFY2(styles::floorOf(x) == std::floor(x), qPrintable(QString::number(x, 'g', 17)));
        }
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> anywhere(-1000.0, 1000.0);
        std::uniform_real_distribution<double> nearZero(-1e-3, 1e-3);
        const double tolerance = 4 * std::numeric_limits<double>::epsilon();
        for (int i = 0; i < 200000; ++i) {
            // Arguments close to whole multiples of pi, where the sine is
            // small and the fold matters most, and anywhere.
            const double x =
                i % 2 ? anywhere(random) : std::round(anywhere(random)) * std::numbers::pi + nearZero(random);
            const double wanted = std::abs(std::sin(x));
            const double difference = std::abs(styles::absSine(x) - wanted);
            if (difference > tolerance) {
                QFAIL(qPrintable(QStringLiteral("|sin(%1)|: %2, not %3")
                                     .arg(x, 0, 'g', 17)
                                     .arg(styles::absSine(x), 0, 'g', 17)
                                     .arg(wanted, 0, 'g', 17)));
            }
            QVERIFY2(styles::floorOf(x) == std::floor(x), qPrintable(QString::number(x, 'g', 17)));
        }
    }

    void bandsCoverEveryRowOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pixelsPerRow");
        QTest::newRow("none") << 0 << 1000;
        QTest::newRow("one row") << 1 << 1000000;
        QTest::newRow("small, one band") << 40 << 160;
        QTest::newRow("more bands than fit evenly") << 801 << 4000;
        QTest::newRow("more threads than rows") << 3 << 1000000;
    }

    void bandsCoverEveryRowOnce()
    {
        QFETCH(int, rows);
        QFETCH(int, pixelsPerRow);
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(rows));
        std::atomic<bool> badBand{false};
        // Bands run on other threads, where a test macro cannot report.
        styles::forEachRowBand(rows, pixelsPerRow, [&](int first, int end) {
            if (first < 0 || first >= end || end > rows) {
                badBand = true;
                return;
            }
            for (int y = first; y < end; ++y) {
                ++visits[std::size_t(y)];
            }
        });
        QVERIFY(!badBand);
        for (int y = 0; y < rows; ++y) {
            QCOMPARE(visits[std::size_t(y)].load(), 1);
        }
    }

    void surfacesDoNotDependOnTheSplit_data()
    {
        QTest::addColumn<int>("texture"); // None: brushed grain
        for (const auto& [texture, name] : {std::pair{styles::Texture::None, "brushed grain"},
                                            {styles::Texture::Oak, "oak"},
                                            {styles::Texture::Marble, "marble"},
                                            {styles::Texture::Granite, "granite"},
                                            {styles::Texture::Slate, "slate"},
                                            {styles::Texture::Denim, "denim"},
                                            {styles::Texture::Linen, "linen"}}) {
            QTest::newRow(name) << int(texture);
        }
    }

    void surfacesDoNotDependOnTheSplit()
    {
        QFETCH(int, texture);
        const styles::SurfaceSize size{300, 90, 2};
        const auto draw = [&] {
            const QImage surface =
                texture == int(styles::Texture::None)
                    ? styles::makeBrushedGrain(QColor(0xa9b3bd), size, 99)(styles::DeviceRows::all(size))
                    : styles::makeTexture(styles::Texture(texture), size, 99)(styles::DeviceRows::all(size));
            return styles::tintedSurface(surface, QColor(0xcf9c62), QColor(0x3070d0));
        };
        const QImage shared = draw();
        const QImage alone = [&] {
            const PoolSize one(1);
            return draw();
        }();
        QCOMPARE(shared.size(), QSize(600, 180));
        QVERIFY(shared == alone);
    }

    void tilesArePaintedAsInOneGo_data()
    {
        QTest::addColumn<int>("finish");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("state");
        using styles::Finish;
        for (const auto& [finish, name] : {std::pair{Finish::Gel, "gel"},
                                           {Finish::Glass, "glass"},
                                           {Finish::Metal, "metal"},
                                           {Finish::Bevel, "bevel"},
                                           {Finish::Flat, "flat"},
                                           {Finish::Pill, "pill"},
                                           {Finish::Texture, "texture"},
                                           {Finish::Outline, "outline"},
                                           {Finish::Round, "round"},
                                           {Finish::Raised, "raised"}}) {
            QTest::addRow("%s, 2000 x 400 at 2x", name)
                << int(finish) << QSize(2000, 400) << 2 << int(styles::StyleState::Normal);
        }
        // Rows that do not fill the last tile; clips of the style's own.
        QTest::newRow("raised pressed, 1000 x 333")
            << int(Finish::Raised) << QSize(1000, 333) << 1 << int(styles::StyleState::Pressed);
        QTest::newRow("bevel pressed, 700 x 250 at 3x")
            << int(Finish::Bevel) << QSize(700, 250) << 3 << int(styles::StyleState::Pressed);
        QTest::newRow("metal hover, 1500 x 180")
            << int(Finish::Metal) << QSize(1500, 180) << 1 << int(styles::StyleState::Hover);
        // A surface is cut at a middle size already, into short tiles.
        QTest::newRow("texture hover, 600 x 121")
            << int(Finish::Texture) << QSize(600, 121) << 1 << int(styles::StyleState::Hover);
        QTest::newRow("texture, 333 x 50 at 3x")
            << int(Finish::Texture) << QSize(333, 50) << 3 << int(styles::StyleState::Normal);
    }

    void tilesArePaintedAsInOneGo()
    {
        QFETCH(int, finish);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QFETCH(int, state);
        const styles::StyleSpec& style = firstOf(styles::Finish(finish));
        const styles::StyleDrawing drawing{size, QColor(0x3a7fd0), scale, styles::StyleState(state)};
        const QImage tiled = styles::paintStyle(style, drawing);
        QCOMPARE(tiled.size(), size * scale);
        QVERIFY(tiled == paintedInOneGo(style, drawing));
    }

    void samePixelsFromAnyCaller_data()
    {
        QTest::addColumn<int>("finish");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        QTest::newRow("round, 2000 x 400 at 2x") << int(styles::Finish::Round) << QSize(2000, 400) << 2;
        QTest::newRow("gel, 600 x 120 at 2x") << int(styles::Finish::Gel) << QSize(600, 120) << 2;
        QTest::newRow("glass, 2000 x 2000") << int(styles::Finish::Glass) << QSize(2000, 2000) << 1;
        QTest::newRow("round, 1999 x 17") << int(styles::Finish::Round) << QSize(1999, 17) << 1;
    }

    // Where Qt shares a fill's spans out over the pool its pixels can differ
    // by a level from its own; these sizes showed it.
    void samePixelsFromAnyCaller()
    {
        QFETCH(int, finish);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        const styles::StyleSpec& style = firstOf(styles::Finish(finish));
        const styles::StyleDrawing drawing{size, QColor(0xf4a23c), scale};
        const QImage fromHere = styles::paintStyle(style, drawing);
        const QImage alone = [&] {
            const PoolSize one(1);
            return styles::paintStyle(style, drawing);
        }();
        QVERIFY(fromHere == alone);
        const int threads = QThreadPool::globalInstance()->maxThreadCount();
        for (const QImage& fromPool : drawnOnPoolThreads(style, drawing, std::max(2, threads))) {
            QVERIFY(fromHere == fromPool);
        }
    }
};

QTEST_GUILESS_MAIN(tst_StyleSurfaces)
#include "tst_StyleSurfaces.moc"
