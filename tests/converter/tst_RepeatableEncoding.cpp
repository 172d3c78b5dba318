// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// One process encodes many buttons (quorvelle-render's batches): the bytes of
// each must not depend on what the process did before, or a batch's files
// would differ from the converter's for the same picture.

#include "converter/Encoding.h"
#include "converter/TargetFormat.h"

#include <QCoreApplication>
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::vector<unsigned char> gradient(unsigned width, unsigned height)
{
    std::vector<unsigned char> rgba;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            rgba.insert(rgba.end(),
                        {static_cast<unsigned char>(7 * x), static_cast<unsigned char>(19 * y),
                         static_cast<unsigned char>(x * y), static_cast<unsigned char>(255 - 5 * x)});
        }
    }
    return rgba;
}

// Leaves freed memory full of a pattern for the next allocations to find.
void dirtyTheHeap()
{
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    for (std::size_t size = 16; size <= 256 * 1024; size = size * 3 / 2 + 1) {
        blocks.emplace_back(new unsigned char[size]);
        std::memset(blocks.back().get(), 0xA5, size);
    }
}

} // namespace

class TestRepeatableEncoding : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesEveryTime_data()
    {
        QTest::addColumn<bool>("hasAlpha");
        QTest::addColumn<unsigned>("width"); // odd widths leave odd-sized pieces to align
        QTest::newRow("opaque, odd width") << false << 37u;
        QTest::newRow("opaque, even width") << false << 40u;
        QTest::newRow("with alpha, odd width") << true << 37u;
    }

    void sameBytesEveryTime()
    {
        QFETCH(bool, hasAlpha);
        QFETCH(unsigned, width);
        const unsigned height = 13;
        const std::vector<unsigned char> rgba = gradient(width, height);
        const conv32::BitmapPixels pixels{rgba, width, height, hasAlpha, 2925, 2925, hasAlpha};
        for (const conv32::TargetFormat& format : conv32::targetFormats()) {
            const std::string first = conv32::encodePixels(pixels, format);
            for (int round = 0; round < 5; ++round) {
                dirtyTheHeap();
                QVERIFY2(conv32::encodePixels(pixels, format) == first, format.name.data());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRepeatableEncoding)
#include "tst_RepeatableEncoding.moc"
