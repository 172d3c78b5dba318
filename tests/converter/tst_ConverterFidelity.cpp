// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What conv32 keeps of a bitmap, checked with an independent reader: public
// bitmaps pixel for pixel through every lossless format, the resolution and
// colour space, JPEG against the files of the earlier encoder, the bitmaps it
// refuses from their header, and libtiff and the image library loaded only
// for the formats that need them.

#include "Converter.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace convertertest;

namespace {

QString publicBitmap(const QString& name)
{
    return qEnvironmentVariable("QUORVELLE_TESTDATA") + QStringLiteral("/bmp/") + name;
}

QString reference(const QString& name)
{
    return QFINDTESTDATA(QStringLiteral("references/") + name);
}

// Peak signal-to-noise ratio of the colour channels, in dB; infinity when equal.
double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    double squares = 0;
    qint64 samples = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int at = 0; at < x.width() * 4; ++at) {
            if (at % 4 != 3) {
                squares += double(p[at] - q[at]) * (p[at] - q[at]);
                ++samples;
            }
        }
    }
    return squares == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 * double(samples) / squares);
}

// A bitmap header and as many pixel bytes as given, for the refusals a
// header alone shows.
QByteArray bitmapHeader(qint32 width, qint32 height, quint16 bits, quint32 compression,
                        const QList<quint32>& masks, int pixelBytes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 headerSize = 40;
    const quint32 offset = 14 + headerSize + quint32(masks.size()) * 4;
    out.writeRawData("BM", 2);
    out << quint32(offset + pixelBytes) << quint32(0) << offset;
    out << headerSize << width << height << quint16(1) << bits << compression << quint32(0) << qint32(3780)
        << qint32(3780) << quint32(0) << quint32(0);
    for (const quint32 mask : masks) {
        out << mask;
    }
    bytes.append(QByteArray(pixelBytes, '\x40'));
    return bytes;
}

const QStringList losslessFormats{QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("tif"),
                                  QStringLiteral("pcx"), QStringLiteral("tga")};
const QStringList everyFormat = losslessFormats + QStringList{QStringLiteral("jpg")};

} // namespace

class TestConverterFidelity : public QObject
{
    Q_OBJECT

private slots:
    void publicBitmapsPixelForPixel_data();
    void publicBitmapsPixelForPixel();
    void resolutionAndColourSpaceKept_data();
    void resolutionAndColourSpaceKept();
    void jpegAsTheEarlierEncoderWroteIt_data();
    void jpegAsTheEarlierEncoderWroteIt();
    void refusedFromTheHeader_data();
    void refusedFromTheHeader();
    void modulesOnlyForTheirFormats();
};

void TestConverterFidelity::publicBitmapsPixelForPixel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("original"); // the same picture, as the reader takes it
    QTest::addColumn<QString>("extension");
    // A version-5 header, a plain 24-bit one, and 32-bit bit fields that are
    // not whole bytes (green in bits 4 to 11), which the reader does not
    // take: the suite holds the same picture in 24 bits.
    const std::pair<const char*, const char*> sources[] = {
        {"hopper.bmp", "hopper.bmp"}, {"rgb24.bmp", "rgb24.bmp"}, {"rgb32bf.bmp", "rgb24.bmp"}};
    for (const auto& [source, original] : sources) {
        for (const QString& extension : losslessFormats) {
            QTest::addRow("%s to %s", source, qPrintable(extension))
                << QString::fromLatin1(source) << QString::fromLatin1(original) << extension;
        }
    }
}

void TestConverterFidelity::publicBitmapsPixelForPixel()
{
    QFETCH(QString, source);
    QFETCH(QString, original);
    QFETCH(QString, extension);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("out.") + extension);
    const RunResult result = runConverter({publicBitmap(source), target});
    QVERIFY2(result.finished && result.exitCode == 0, result.standardError.constData());

    const Decoded expected = decodeIndependently(publicBitmap(original));
    QVERIFY2(expected.ok, qPrintable(expected.problem));
    const Decoded written = decodeIndependently(target);
    QVERIFY2(written.ok, qPrintable(written.problem));
    QCOMPARE(written.mode, QStringLiteral("RGB"));
    QCOMPARE(written.pixels, expected.pixels);
}

void TestConverterFidelity::resolutionAndColourSpaceKept_data()
{
    QTest::addColumn<bool>("shaped");
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("dotsPerInch"); // as the reader gives it; 0: the format keeps none
    QTest::addColumn<bool>("srgb");
    for (const QString& extension : everyFormat) {
        const int kept = extension == QStringLiteral("tga") ? 0 : 1;
        // Qt's 24-bit bitmap names its picture's resolution and no colour space.
        QTest::addRow("24-bit at 300 dpi to %s", qPrintable(extension))
            << false << 11811 << extension << kept * 300 << false;
        // The wizard's 32-bit bitmap: 96 dpi, sRGB for pictures, which PNG keeps.
        QTest::addRow("32-bit with alpha to %s", qPrintable(extension))
            << true << 3780 << extension << kept * 96 << (extension == QStringLiteral("png"));
    }
}

void TestConverterFidelity::resolutionAndColourSpaceKept()
{
    QFETCH(bool, shaped);
    QFETCH(int, dotsPerMeter);
    QFETCH(QString, extension);
    QFETCH(int, dotsPerInch);
    QFETCH(bool, srgb);
    QTemporaryDir folder;
    QImage picture = shaped ? shapedPicture(40, 30) : opaquePicture(40, 30);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    const QString source = folder.filePath(QStringLiteral("in.bmp"));
    QVERIFY(writeFile(source, shaped ? bitmap32(picture) : bitmap24(picture)));
    const QString target = folder.filePath(QStringLiteral("out.") + extension);
    const RunResult result = runConverter({source, target});
    QVERIFY2(result.finished && result.exitCode == 0, result.standardError.constData());

    const Decoded written = decodeIndependently(target);
    QVERIFY2(written.ok, qPrintable(written.problem));
    QCOMPARE(written.dotsPerInch, dotsPerInch);
    QCOMPARE(written.srgb, srgb);
}

void TestConverterFidelity::jpegAsTheEarlierEncoderWroteIt_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("earlier");
    QTest::newRow("a photograph") << publicBitmap(QStringLiteral("hopper.bmp")) << reference("hopper.jpg");
    QTest::newRow("32-bit with alpha, flattened on white")
        << publicBitmap(QStringLiteral("rgba32.bmp")) << reference("rgba32.jpg");
}

void TestConverterFidelity::jpegAsTheEarlierEncoderWroteIt()
{
    QFETCH(QString, source);
    QFETCH(QString, earlier);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("out.jpg"));
    const RunResult result = runConverter({source, target});
    QVERIFY2(result.finished && result.exitCode == 0, result.standardError.constData());

    const Decoded written = decodeIndependently(target);
    QVERIFY2(written.ok, qPrintable(written.problem));
    const Decoded before = decodeIndependently(earlier);
    QVERIFY2(before.ok, qPrintable(before.problem));
    QCOMPARE(written.pixels.size(), before.pixels.size());
    // Quality 90 at full chroma resolution again: another quality, table or
    // subsampling would fall far below this.
    const double ratio = psnr(written.pixels, before.pixels);
    QVERIFY2(ratio >= 50, qPrintable(QStringLiteral("PSNR %1 dB").arg(ratio)));
}

void TestConverterFidelity::refusedFromTheHeader_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("reason");
    const auto file = [](const QString& name) { return readFile(publicBitmap(name)); };
    QTest::newRow("8-bit palette") << file(QStringLiteral("pal8.bmp")) << "not 8-bit";
    QTest::newRow("16-bit") << file(QStringLiteral("rgb16-565.bmp")) << "not 16-bit";
    QTest::newRow("JPEG inside") << file(QStringLiteral("rgb24jpeg.bmp")) << "compressed bitmaps";
    QTest::newRow("header of unknown size")
        << file(QStringLiteral("bad/badheadersize.bmp")) << "unsupported header";
    QTest::newRow("no width") << file(QStringLiteral("bad/badwidth.bmp")) << "the header gives no size";
    QTest::newRow("cut short") << file(QStringLiteral("hopper.bmp")).left(20000)
                               << "the pixel data is cut short";
    // 40000 x 40000 pixels named by a file of a few bytes: refused before any
    // room is made for 6 GB of pixels.
    QTest::newRow("far larger than its file")
        << bitmapHeader(40000, 40000, 24, 0, {}, 64) << "the pixel data is cut short";
    QTest::newRow("a bit field with a gap")
        << bitmapHeader(2, 2, 32, 3, {0xFF0000, 0xF0F0, 0xFF}, 16) << "not one run of bits";
    QTest::newRow("no bit field for blue")
        << bitmapHeader(2, 2, 32, 3, {0xFF0000, 0xFF00, 0}, 16) << "colour channel has no bit field";
}

void TestConverterFidelity::refusedFromTheHeader()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, reason);
    QVERIFY(!source.isEmpty());
    QTemporaryDir folder;
    const QString sourcePath = folder.filePath(QStringLiteral("in.bmp"));
    QVERIFY(writeFile(sourcePath, source));
    const RunResult result = runConverter({sourcePath, folder.filePath(QStringLiteral("out.png"))});
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(
        result.errorLines().size() == 1 &&
            result.errorLines().front().startsWith(QStringLiteral("conv32: source is not a readable BMP")) &&
            result.errorLines().front().contains(reason),
        result.standardError.constData());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.png"))));
}

void TestConverterFidelity::modulesOnlyForTheirFormats()
{
    // The dynamic loader's own list of what conv32 needs at start.
    QProcess trace;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    trace.setProcessEnvironment(environment);
    trace.start(converterPath(), {});
    QVERIFY(trace.waitForFinished(30000));
    const QByteArray libraries = trace.readAllStandardOutput();
    QVERIFY2(libraries.contains("libpng"), libraries.constData());
    QVERIFY2(!libraries.contains("Magick") && !libraries.contains("libtiff"), libraries.constData());

    // A copy without the modules beside it: every format but TIF, PCX and TGA.
    QTemporaryDir folder;
    const QString alone = folder.filePath(QStringLiteral("conv32"));
    QVERIFY(QFile::copy(converterPath(), alone));
    const QString source = folder.filePath(QStringLiteral("in.bmp"));
    QVERIFY(writeFile(source, bitmap24(opaquePicture(20, 10))));
    for (const QString& extension : everyFormat) {
        const QString target = folder.filePath(QStringLiteral("out.") + extension);
        QProcess process;
        process.start(alone, {source, target});
        QVERIFY(process.waitForFinished(30000));
        const QByteArray errors = process.readAllStandardError();
        if (extension == QStringLiteral("tif") || extension == QStringLiteral("pcx") ||
            extension == QStringLiteral("tga")) {
            QCOMPARE(process.exitCode(), 1);
            QVERIFY2(errors.startsWith("conv32: cannot encode " + extension.toUpper().toLatin1() +
                                       ": its encoder's module cannot be loaded"),
                     errors.constData());
            QVERIFY(!QFile::exists(target));
        } else {
            QVERIFY2(process.exitCode() == 0, errors.constData());
            QVERIFY(decodeIndependently(target).ok);
        }
    }
}

QTEST_GUILESS_MAIN(TestConverterFidelity)
#include "tst_ConverterFidelity.moc"
