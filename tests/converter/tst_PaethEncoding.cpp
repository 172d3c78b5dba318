// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The encoder filters Paeth rows and feeds zlib itself; its files must be
// byte for byte those libpng writes with its own Paeth filter and the same
// settings, at every size (one IDAT chunk or many, the small windows libpng
// picks for a small image, rows wider than a vector step or not).

#include "converter/PngEncoding.h"

#include <QTest>
#include <array>
#include <csetjmp>
#include <png.h>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

void append(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

void fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// libpng alone, every row through png_write_row.
bool writeWithLibpng(png_structp png, png_infop info, const conv32::BitmapPixels& pixels, int level,
                     std::string& out)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &out, append, noFlush);
    png_set_IHDR(png, info, pixels.width, pixels.height, 8,
                 pixels.hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pixels.srgbForPictures) {
        png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    }
    png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_strategy(png, Z_RLE);
    if (level >= 0) {
        png_set_compression_level(png, level);
    }
    png_write_info(png, info);
    if (!pixels.hasAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (unsigned y = 0; y < pixels.height; ++y) {
        png_write_row(png, pixels.rgba.data() + std::size_t(y) * pixels.width * 4);
    }
    png_write_end(png, nullptr);
    return true;
}

std::string libpngFile(const conv32::BitmapPixels& pixels, int level)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string out;
    const bool written = writeWithLibpng(png, info, pixels, level, out);
    png_destroy_write_struct(&png, &info);
    return written ? out : std::string();
}

// Smooth shades with noise of the given strength: from long runs (strength
// 0) to data zlib cannot compress (255), which it stores.
std::vector<unsigned char> picture(unsigned width, unsigned height, int noise)
{
    std::mt19937 random(width * 7919 + height);
    std::uniform_int_distribution<int> jitter(0, noise);
    std::vector<unsigned char> rgba;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            for (const unsigned base : {3 * x, 5 * y, x + y, 255 - 2 * x}) {
                rgba.push_back(static_cast<unsigned char>(base + static_cast<unsigned>(jitter(random))));
            }
        }
    }
    return rgba;
}

} // namespace

class TestPaethEncoding : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsLibpng_data()
    {
        QTest::addColumn<unsigned>("width");
        QTest::addColumn<unsigned>("height");
        QTest::addColumn<int>("noise");
        QTest::addColumn<int>("level");
        QTest::newRow("one pixel") << 1u << 1u << 0 << -1;
        QTest::newRow("one row") << 40u << 1u << 9 << -1;
        QTest::newRow("one column") << 1u << 40u << 9 << -1;
        QTest::newRow("2 x 2: the smallest window") << 2u << 2u << 3 << -1;
        QTest::newRow("odd width, a few rows") << 37u << 13u << 5 << -1;
        QTest::newRow("a button") << 140u << 36u << 2 << -1;
        QTest::newRow("at 2x, one window") << 280u << 72u << 2 << -1;
        QTest::newRow("noise: stored, many chunks") << 300u << 120u << 255 << -1;
        QTest::newRow("flat, level 9") << 500u << 60u << 0 << 9;
        QTest::newRow("level 1") << 97u << 31u << 40 << 1;
    }

    void sameBytesAsLibpng()
    {
        QFETCH(unsigned, width);
        QFETCH(unsigned, height);
        QFETCH(int, noise);
        QFETCH(int, level);
        const std::vector<unsigned char> rgba = picture(width, height, noise);
        for (const bool alpha : {true, false}) {
            const conv32::BitmapPixels pixels{rgba, width, height, alpha, 3780, 3780, alpha};
            conv32::PngCompression compression;
            compression.level = level;
            const std::string ours = conv32::encodePng(pixels, compression);
            const std::string reference = libpngFile(pixels, level);
            QVERIFY(!reference.empty());
            QVERIFY2(ours == reference, alpha ? "with alpha" : "opaque");
        }
    }
};

QTEST_GUILESS_MAIN(TestPaethEncoding)
#include "tst_PaethEncoding.moc"
