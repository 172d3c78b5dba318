// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// BMP and icon variants that Qt's readers get wrong on their own: header
// sizes it does not know, bit-field channels wider or narrower than 8 bits,
// short palettes, icon images with long headers and the choice among icon
// entries. Each picture is compared pixel by pixel with an independent
// decoder of the same file: ImageMagick, or Pillow where ImageMagick misreads
// the variant (icons with long headers, short OS/2 palettes).

#include "picture/PictureLoader.h"
#include "tests/library/ManifestTable.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ImageCheck.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <array>
#include <bit>
#include <cstring>

namespace {

// By full path: a stand-in convert and a Python without Pillow may come first on PATH.
const QString imageMagick = QStringLiteral("/usr/bin/convert");
const QString pillowPython = QStringLiteral("/usr/bin/python3");

struct BmpSpec
{
    quint32 headerSize = 40;
    qint32 width = 5;
    qint32 height = 3; // negative: rows top-down
    quint16 bits = 16;
    quint32 compression = 3;
    std::array<quint32, 4> masks{}; // written after a 40-byte header, inside a longer one
    int paletteEntries = 0;         // written, three bytes each in a 12-byte header
    quint32 colorsUsed = 0;
    QList<quint32> values; // the pixels, row by row from the bottom, in place of the pattern below
};

// A pixel value with something in every bit of every channel somewhere in
// the picture, so that a wrong shift or scale shows.
quint32 pixelValue(int x, int y, int bits)
{
    const quint32 v = quint32(x * 0x9E3779B1u + y * 0x85EBCA77u);
    return bits == 32 ? v : v & ((1u << bits) - 1);
}

QByteArray bmpFile(const BmpSpec& s)
{
    QByteArray info;
    QDataStream out(&info, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    if (s.headerSize == 12) {
        out << quint32(12) << quint16(s.width) << qint16(s.height) << quint16(1) << s.bits;
    } else {
        out << s.headerSize << s.width << s.height << quint16(1) << s.bits << s.compression << quint32(0)
            << qint32(2835) << qint32(2835) << s.colorsUsed << quint32(0);
        const int maskWords = s.headerSize >= 56 ? 4 : s.headerSize >= 52 ? 3 : s.compression == 3 ? 3 : 0;
        for (int i = 0; i < maskWords; ++i) {
            out << s.masks[size_t(i)];
        }
        while (info.size() < qsizetype(s.headerSize) + (s.headerSize == 40 ? maskWords * 4 : 0)) {
            out << quint8(0);
        }
    }
    const int entryBytes = s.headerSize == 12 ? 3 : 4;
    for (int i = 0; i < s.paletteEntries; ++i) {
        out << quint8(i * 37) << quint8(255 - i * 11) << quint8(i * 90);
        if (entryBytes == 4) {
            out << quint8(0);
        }
    }
    QByteArray pixels;
    QDataStream px(&pixels, QIODevice::WriteOnly);
    px.setByteOrder(QDataStream::LittleEndian);
    const int rows = std::abs(s.height);
    for (int y = 0; y < rows; ++y) {
        QByteArray row;
        for (int x = 0; x < s.width; ++x) {
            const quint32 v = !s.values.isEmpty() ? s.values.value(y * s.width + x)
                              : s.bits <= 8       ? quint32(x + y) % quint32(std::max(1, s.paletteEntries))
                                                  : pixelValue(x, y, s.bits);
            if (s.bits == 8) {
                row.append(char(v));
            } else if (s.bits == 16) {
                row.append(char(v & 0xFF)).append(char(v >> 8));
            } else if (s.bits == 32) {
                for (int b = 0; b < 4; ++b) {
                    row.append(char((v >> (8 * b)) & 0xFF));
                }
            }
        }
        while (row.size() % 4 != 0) {
            row.append('\0');
        }
        pixels.append(row);
    }
    QByteArray file("BM");
    const quint32 offset = 14 + quint32(info.size());
    QDataStream head(&file, QIODevice::Append);
    head.setByteOrder(QDataStream::LittleEndian);
    head << quint32(offset + pixels.size()) << quint32(0) << offset;
    return file + info + pixels;
}

enum class Decoder { ImageMagick, Pillow };

// The decoder's pixels for the file's first (for Pillow's icons: largest)
// picture, as straight RGBA at 8 bits; null unless it gives exactly `size`.
QImage decodedBy(Decoder decoder, const QString& file, QSize size)
{
    QProcess process;
    if (decoder == Decoder::ImageMagick) {
        process.start(imageMagick, {file + QStringLiteral("[0]"), QStringLiteral("-depth"),
                                    QStringLiteral("8"), QStringLiteral("RGBA:-")});
    } else {
        process.start(
            pillowPython,
            {QStringLiteral("-c"),
             QStringLiteral("import sys\nfrom PIL import Image\n"
                            "sys.stdout.buffer.write(Image.open(sys.argv[1]).convert('RGBA').tobytes())"),
             file});
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    const QByteArray pixels = process.readAllStandardOutput();
    if (pixels.size() != qsizetype(size.width()) * size.height() * 4) {
        return {};
    }
    QImage image(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(image.scanLine(y), pixels.constData() + qsizetype(y) * size.width() * 4,
                    size_t(size.width()) * 4);
    }
    return image;
}

// Bits per channel (red, green, blue, alpha) of a bit-field BMP: 8 for
// channels held in whole bytes, -1 for alpha that the reference cannot be
// trusted with (ImageMagick reads a 52-byte header's alpha mask from the
// pixels that follow it).
using ChannelBits = std::array<int, 4>;
constexpr ChannelBits wholeBytes{8, 8, 8, 8};

ChannelBits channelBits(const QByteArray& file)
{
    if (!file.startsWith("BM") || file.size() < 70) {
        return wholeBytes;
    }
    const quint32 headerSize = qFromLittleEndian<quint32>(file.constData() + 14);
    const quint32 compression = qFromLittleEndian<quint32>(file.constData() + 30);
    if (compression != 3 || headerSize < 40) {
        return wholeBytes;
    }
    ChannelBits bits{};
    for (int i = 0; i < 4; ++i) {
        const bool held = i < 3 || headerSize >= 56;
        bits[size_t(i)] = held ? std::popcount(qFromLittleEndian<quint32>(file.constData() + 54 + 4 * i)) : 0;
    }
    if (headerSize == 52) {
        bits[3] = -1;
    }
    return bits;
}

// The largest disagreement over all pixels, in steps of each channel's own
// precision, as far as ImageMagick keeps it: it widens a narrow channel by
// shifting it up (a 1-bit channel's "on" becomes 128, a 4-bit one's 240), and
// in 32-bit pixels it also drops a low bit now and then; wide channels it
// cuts where we round. So channels under 5 bits are compared exactly in their
// own bits, those under 8 to within one of their steps, and wider ones to
// within two steps of 8 bits. 8-bit channels are compared exactly, but for
// the rounding of colours under partial alpha. Fully transparent pixels carry
// no colour to compare.
int largestDifference(const QImage& ours, const QImage& reference, const ChannelBits& bits = wholeBytes)
{
    if (ours.size() != reference.size()) {
        return -1;
    }
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    const auto channelDifference = [](int p, int q, int width, bool partlyTransparent) {
        if (width == -1) {
            return 0;
        }
        if (width == 0) {
            return std::abs(p - q); // absent: 0, or opaque for alpha, in both
        }
        if (width < 8) {
            const int steps = std::abs((p >> (8 - width)) - (q >> (8 - width)));
            return width < 5 ? steps : std::max(0, steps - 1);
        }
        const int slack = width > 8 ? 2 : partlyTransparent ? 1 : 0;
        return std::max(0, std::abs(p - q) - slack);
    };
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(largest, channelDifference(qAlpha(p), qAlpha(q), bits[3], false));
            if (qAlpha(p) > 0 && qAlpha(q) > 0) {
                const bool partly = qAlpha(p) < 255 || qAlpha(q) < 255;
                largest = std::max({largest, channelDifference(qRed(p), qRed(q), bits[0], partly),
                                    channelDifference(qGreen(p), qGreen(q), bits[1], partly),
                                    channelDifference(qBlue(p), qBlue(q), bits[2], partly)});
            }
        }
    }
    return largest;
}

// A single-entry icon whose image has an info header longer than 40 bytes,
// as the BMP file of its colour rows, which every decoder reads right; empty
// for any other file.
QByteArray longHeaderIconAsBmp(const QByteArray& icon)
{
    if (icon.size() < 22 || qFromLittleEndian<quint16>(icon.constData() + 4) != 1) {
        return {};
    }
    const quint32 offset = qFromLittleEndian<quint32>(icon.constData() + 18);
    const QByteArray dib = icon.mid(offset);
    if (dib.size() < 40 || qFromLittleEndian<quint32>(dib.constData()) <= 40) {
        return {};
    }
    QByteArray bmp("BM");
    bmp.resize(14);
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    const quint16 bits = qFromLittleEndian<quint16>(dib.constData() + 14);
    const quint32 paletteBytes = bits <= 8 ? 4u << bits : 0;
    qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(0, bmp.data() + 6);
    qToLittleEndian<quint32>(14 + headerSize + paletteBytes, bmp.data() + 10);
    bmp.append(dib);
    qToLittleEndian<qint32>(qFromLittleEndian<qint32>(dib.constData() + 8) / 2, bmp.data() + 14 + 8);
    return bmp;
}

QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// An icon with one 8 x 8 image per entry, each of one colour, in the given
// order: (side, bits per pixel, colour).
struct IconEntry
{
    int side;
    int bits;
    QRgb color;
};

QByteArray iconFile(const QList<IconEntry>& entries)
{
    QList<QByteArray> images;
    for (const IconEntry& e : entries) {
        QByteArray dib;
        QDataStream out(&dib, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        const int paletteEntries = e.bits <= 8 ? 1 << e.bits : 0;
        out << quint32(40) << qint32(e.side) << qint32(e.side * 2) << quint16(1) << quint16(e.bits)
            << quint32(0) << quint32(0) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
        for (int i = 0; i < paletteEntries; ++i) {
            const QRgb c = i == 1 ? e.color : qRgb(0, 0, 0);
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
        }
        const int rowBytes = ((e.side * e.bits + 31) / 32) * 4;
        for (int y = 0; y < e.side; ++y) {
            QByteArray row(rowBytes, '\0');
            for (int x = 0; x < e.side; ++x) {
                if (e.bits == 32) {
                    row[x * 4] = char(qBlue(e.color));
                    row[x * 4 + 1] = char(qGreen(e.color));
                    row[x * 4 + 2] = char(qRed(e.color));
                    row[x * 4 + 3] = char(0xFF);
                } else if (e.bits == 8) {
                    row[x] = 1;
                }
            }
            out.writeRawData(row.constData(), int(row.size()));
        }
        const int maskRow = ((e.side + 31) / 32) * 4;
        out.writeRawData(QByteArray(maskRow * e.side, '\0').constData(), maskRow * e.side);
        images.append(dib);
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        out << quint8(entries[i].side) << quint8(entries[i].side) << quint8(0) << quint8(0) << quint16(1)
            << quint16(entries[i].bits) << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images) {
        out.writeRawData(image.constData(), int(image.size()));
    }
    return file;
}

} // namespace

Q_DECLARE_METATYPE(Decoder)

class tst_RasterVariants : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bitmapsOfOurOwn_data();
    void bitmapsOfOurOwn();
    void fullScaleChannels_data();
    void fullScaleChannels();
    void sharedBitmapsAndIcons_data();
    void sharedBitmapsAndIcons();
    void iconEntryChoice_data();
    void iconEntryChoice();

private:
    QTemporaryDir m_scratch;
};

void tst_RasterVariants::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY2(QFileInfo(imageMagick).isExecutable(), "ImageMagick is needed as an independent decoder");
    QVERIFY2(QFileInfo(pillowPython).isExecutable(),
             "Python with Pillow is needed as an independent decoder");
}

namespace {

QByteArray bitFields(quint32 headerSize, quint16 bits, std::array<quint32, 4> masks, qint32 height = 3)
{
    BmpSpec s;
    s.headerSize = headerSize;
    s.bits = bits;
    s.height = height;
    s.masks = masks;
    return bmpFile(s);
}

} // namespace

void tst_RasterVariants::bitmapsOfOurOwn_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Decoder>("decoder");
    const Decoder magick = Decoder::ImageMagick;
    QTest::newRow("V2 header, 5-6-5") << bitFields(52, 16, {0xF800, 0x07E0, 0x001F, 0}) << magick;
    QTest::newRow("V3 header, 4-4-4-4 with alpha")
        << bitFields(56, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}) << magick;
    QTest::newRow("V3 header, 8-8-8, top-down")
        << bitFields(56, 32, {0xFF0000, 0xFF00, 0xFF, 0}, -3) << magick;
    QTest::newRow("10-10-10-2") << bitFields(124, 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000})
                                << magick;
    QTest::newRow("1-9-2-4 in 16 bits") << bitFields(124, 16, {0x0800, 0x01FF, 0x0600, 0xF000}) << magick;
    QTest::newRow("11-11-10") << bitFields(40, 32, {0xFFE00000, 0x001FFC00, 0x000003FF, 0}) << magick;
    QTest::newRow("7-18-7") << bitFields(40, 32, {0xFE000000, 0x01FFFF80, 0x0000007F, 0}) << magick;
    QTest::newRow("3-3-2 in 16 bits") << bitFields(40, 16, {0x00E0, 0x001C, 0x0003, 0}) << magick;
    QTest::newRow("V3 header, 8-bit palette") << [] {
        BmpSpec s;
        s.headerSize = 56;
        s.bits = 8;
        s.compression = 0;
        s.paletteEntries = 7;
        s.colorsUsed = 7;
        return bmpFile(s);
    }() << magick;
    QTest::newRow("OS/2 1.x, palette of 5 for 8 bits") << [] {
        BmpSpec s;
        s.headerSize = 12;
        s.bits = 8;
        s.compression = 0;
        s.paletteEntries = 5;
        return bmpFile(s);
    }() << Decoder::Pillow;
}

void tst_RasterVariants::bitmapsOfOurOwn()
{
    QFETCH(QByteArray, file);
    QFETCH(Decoder, decoder);
    const QString path = written(m_scratch, QStringLiteral("fixture.bmp"), file);
    QVERIFY(!path.isEmpty());
    const picture::LoadedPicture ours = picture::loadPicture(path);
    QVERIFY2(ours.ok(), qPrintable(ours.error));
    const QImage reference = decodedBy(decoder, path, ours.image.size());
    QVERIFY2(!reference.isNull(), "the reference could not read the fixture at our size");
    QCOMPARE(largestDifference(ours.image, reference, channelBits(file)), 0);
}

// Every channel at its largest value is full white and opaque, at zero
// black (and transparent where there is alpha): a channel scaled as if it
// were 8 bits wide comes out dim, or black when it is wider.
void tst_RasterVariants::fullScaleChannels_data()
{
    QTest::addColumn<quint16>("bits");
    QTest::addColumn<QList<quint32>>("masks");
    QTest::newRow("5-6-5") << quint16(16) << QList<quint32>{0xF800, 0x07E0, 0x001F, 0};
    QTest::newRow("1-5-5-5 alpha first") << quint16(16) << QList<quint32>{0x7C00, 0x03E0, 0x001F, 0x8000};
    QTest::newRow("1-9-2-4") << quint16(16) << QList<quint32>{0x0800, 0x01FF, 0x0600, 0xF000};
    QTest::newRow("10-10-10-2") << quint16(32)
                                << QList<quint32>{0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
    QTest::newRow("7-18-7") << quint16(32) << QList<quint32>{0xFE000000, 0x01FFFF80, 0x0000007F, 0};
}

void tst_RasterVariants::fullScaleChannels()
{
    QFETCH(quint16, bits);
    QFETCH(QList<quint32>, masks);
    BmpSpec s;
    s.headerSize = 56;
    s.bits = bits;
    s.width = 2;
    s.height = 1;
    s.masks = {masks[0], masks[1], masks[2], masks[3]};
    s.values = {masks[0] | masks[1] | masks[2] | masks[3], 0};
    const QByteArray file = bmpFile(s);
    const picture::LoadedPicture loaded = picture::loadPictureData(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    const QImage image = loaded.image.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.pixel(0, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(image.pixel(1, 0), qRgba(0, 0, 0, masks[3] != 0 ? 0 : 255));
}

void tst_RasterVariants::sharedBitmapsAndIcons_data()
{
    QTest::addColumn<QString>("path");
    for (const testsupport::ManifestEntry& entry : testsupport::readManifest()) {
        const QString format = entry.format();
        if (entry.expected == QLatin1String("good") &&
            (format == QLatin1String("bmp") || format == QLatin1String("rle") ||
             format == QLatin1String("ico"))) {
            QTest::newRow(qPrintable(entry.path)) << entry.path;
        }
    }
}

void tst_RasterVariants::sharedBitmapsAndIcons()
{
    QFETCH(QString, path);
    const QString file = testsupport::testPictures() + QLatin1Char('/') + path;
    const picture::LoadedPicture ours = picture::loadPicture(file);
    QVERIFY2(ours.ok(), qPrintable(ours.error));
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // ImageMagick takes an icon's first entry, so icons go to Pillow (which
    // takes the largest); both misplace the pixels of an icon image with a
    // long header, which therefore goes to ImageMagick as a BMP. ImageMagick
    // takes .rle for another format, so those go to it as .bmp.
    const QByteArray iconAsBmp = longHeaderIconAsBmp(bytes);
    const bool icon = path.startsWith(QLatin1String("ico/")) && iconAsBmp.isEmpty();
    const QString reference = !iconAsBmp.isEmpty() ? written(m_scratch, QStringLiteral("icon.bmp"), iconAsBmp)
                              : path.endsWith(QLatin1String(".rle"))
                                  ? written(m_scratch, QStringLiteral("copy.bmp"), bytes)
                                  : file;
    const QImage theirs =
        decodedBy(icon ? Decoder::Pillow : Decoder::ImageMagick, reference, ours.image.size());
    QVERIFY2(!theirs.isNull(), "the reference could not read the file at our size");
    QCOMPARE(largestDifference(ours.image, theirs, channelBits(bytes)), 0);
}
void tst_RasterVariants::iconEntryChoice_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("color");
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    QTest::newRow("8-bit entry before a 32-bit one of the same size")
        << iconFile({{16, 8, red}, {16, 32, blue}}) << QSize(16, 16) << blue;
    QTest::newRow("32-bit entry before an 8-bit one of the same size")
        << iconFile({{16, 32, blue}, {16, 8, red}}) << QSize(16, 16) << blue;
    QTest::newRow("larger 8-bit entry after a smaller 32-bit one")
        << iconFile({{16, 32, blue}, {32, 8, red}}) << QSize(32, 32) << red;
}

void tst_RasterVariants::iconEntryChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QRgb, color);
    const picture::LoadedPicture loaded = picture::loadPictureData(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), size);
    QCOMPARE(loaded.image.pixel(size.width() / 2, size.height() / 2) | 0xFF000000u, color);
}

QTEST_MAIN(tst_RasterVariants)
#include "tst_RasterVariants.moc"
