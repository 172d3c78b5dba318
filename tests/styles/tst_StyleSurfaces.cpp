// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The fast paths behind procedural surfaces: noise a row at a time must give
// the very doubles of noise point by point, and a surface drawn in bands on
// several threads the very pixels of one drawn on one.

#include "styles/Noise.h"
#include "styles/NoiseRows.h"
#include "styles/RowBands.h"
#include "styles/StyleTable.h"
#include "styles/Textures.h"

#include <QTest>
#include <QThreadPool>
#include <atomic>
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
        std::vector<double> row(std::size_t(width), -1.0);
        for (int y = 0; y < height; ++y) {
            rows.row(y, row);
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
            const QImage surface = texture == int(styles::Texture::None)
                                       ? styles::makeBrushedGrain(QColor(0xa9b3bd), size, 99)
                                       : styles::makeTexture(styles::Texture(texture), size, 99);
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
};

QTEST_GUILESS_MAIN(tst_StyleSurfaces)
#include "tst_StyleSurfaces.moc"
