// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The one picture loader: every shared test picture as its manifest lists it,
// damaged and oversized files of our own making, and a metafile helper that
// crashes, hangs or answers nonsense.

#include "picture/MetafileDecoder.h"
#include "picture/MetafileHelper.h"
#include "picture/MetafileStream.h"
#include "picture/PictureFormat.h"
#include "picture/PictureLoader.h"
#include "tests/library/ManifestTable.h"
#include "tests/support/AppFolder.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::ManifestEntry;

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with something to see in every row, so a cut shows.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
        }
    }
    return image;
}

// A BMP file header and info header claiming width x height, with the given
// bit depth and compression, followed by body.
QByteArray bmp(qint32 width, qint32 height, quint16 bits, quint32 compression, const QByteArray& palette,
               const QByteArray& body)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 offset = 54 + quint32(palette.size());
    out.writeRawData("BM", 2);
    out << quint32(offset + quint32(body.size())) << quint32(0) << offset;
    out << quint32(40) << width << height << quint16(1) << bits << compression << quint32(body.size())
        << qint32(3780) << qint32(3780) << quint32(palette.size() / 4) << quint32(0);
    out.writeRawData(palette.constData(), int(palette.size()));
    out.writeRawData(body.constData(), int(body.size()));
    return bytes;
}

QByteArray greyPalette(int colors)
{
    QByteArray palette;
    for (int i = 0; i < colors; ++i) {
        const char v = char(i * 255 / std::max(1, colors - 1));
        palette.append(v).append(v).append(v).append('\0');
    }
    return palette;
}

// RLE8 for a 4 x 2 picture: one run per line, end of line, end of bitmap.
QByteArray rle8(const QByteArray& codes)
{
    return bmp(4, 2, 8, 1, greyPalette(4), codes);
}

QByteArray sharedPicture(const QString& relative);

// The shared EMF with a record of that type and size (zeros after its size)
// just after its header, the header's file size and record count kept true.
QByteArray withEmfRecord(const QString& relative, quint32 type, quint32 size)
{
    QByteArray emf = sharedPicture(relative);
    if (emf.size() < 88) {
        return {};
    }
    QByteArray record(qsizetype(size), '\0');
    qToLittleEndian<quint32>(type, record.data());
    qToLittleEndian<quint32>(size, record.data() + 4);
    emf.insert(qFromLittleEndian<quint32>(emf.constData() + 4), record);
    qToLittleEndian<quint32>(quint32(emf.size()), emf.data() + 48);
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(emf.constData() + 52) + 1, emf.data() + 52);
    return emf;
}

// RLE8 of width x height whose stream holds `lines` lines of `pixels` each
// (in runs of 255 at most), then the end of the bitmap.
QByteArray rle8Lines(qint32 width, qint32 height, int lines, int pixels)
{
    QByteArray line;
    for (int left = pixels; left > 0; left -= 255) {
        line.append(char(std::min(left, 255))).append('\1');
    }
    line.append('\0').append('\0');
    return bmp(width, height, 8, 1, greyPalette(2), line.repeated(lines) + QByteArray("\0\1", 2));
}

// "placeable header: bbox L,T,R,B, N units/inch" from the manifest's notes.
QSize placeableSize(const QString& notes)
{
    static const QRegularExpression header(
        QStringLiteral("bbox (-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+), (\\d+) units/inch"));
    const QRegularExpressionMatch match = header.match(notes);
    if (!match.hasMatch()) {
        return {};
    }
    const double inch = match.captured(5).toDouble();
    return QSize(int(std::lround((match.captured(3).toDouble() - match.captured(1).toDouble()) / inch * 96)),
                 int(std::lround((match.captured(4).toDouble() - match.captured(2).toDouble()) / inch * 96)));
}

// "rclFrame L,T,R,B (0.01 mm)" from the notes: the frame, both edges
// inclusive, shown at 96 DPI.
QSize frameSize(const QString& notes)
{
    static const QRegularExpression frame(QStringLiteral("rclFrame (-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)"));
    const QRegularExpressionMatch match = frame.match(notes);
    if (!match.hasMatch()) {
        return {};
    }
    const auto pixels = [&](int from, int to) {
        return int(
            std::lround((match.captured(to).toDouble() - match.captured(from).toDouble() + 1) / 2540.0 * 96));
    };
    return QSize(pixels(1, 3), pixels(2, 4));
}

// How many records of a metafile draw something (shapes, text, bitmaps,
// regions), walked by their size fields up to the end record; -1 when the
// walk leaves the file.
int drawingRecords(const QByteArray& bytes)
{
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    int drawing = 0;
    if (picture::pictureFamily(bytes) == picture::PictureFamily::Emf) {
        static const QList<quint32> draws = {2,  3,  4,  5,  6,  7,  8,  42, 43, 44, 45,  46, 47,
                                             54, 55, 56, 62, 63, 64, 71, 72, 74, 76, 77,  80, 81,
                                             83, 84, 85, 86, 87, 88, 89, 90, 91, 96, 108, 118};
        for (qsizetype at = 0; at + 8 <= bytes.size();) {
            const quint32 size = u32(at + 4);
            if (size < 8 || at + size > bytes.size()) {
                return -1;
            }
            drawing += draws.contains(u32(at)) ? 1 : 0;
            at += size;
        }
        return drawing;
    }
    static const QList<quint16> draws = {0x0213, 0x0324, 0x0325, 0x0538, 0x041B, 0x061C, 0x0418,
                                         0x0817, 0x081A, 0x0830, 0x0521, 0x0A32, 0x041F, 0x061D,
                                         0x0922, 0x0B23, 0x0940, 0x0B41, 0x0F43, 0x0D33, 0x0228,
                                         0x0429, 0x012B, 0x0419, 0x0548};
    qsizetype at = u32(0) == 0x9AC6CDD7u ? 22 : 0;
    at += qsizetype(u16(at + 2)) * 2;
    while (at + 6 <= bytes.size()) {
        const qint64 words = u32(at);
        if (words < 3 || at + words * 2 > bytes.size()) {
            return -1;
        }
        const quint16 function = u16(at + 4);
        if (function == 0) {
            break; // the end record; some writers leave bytes after it
        }
        drawing += draws.contains(function) ? 1 : 0;
        at += words * 2;
    }
    return drawing;
}

// The share of pixels that differ from the picture's commonest colour.
double inkShare(const QImage& image)
{
    QHash<QRgb, qint64> counts;
    qint64 most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            most = std::max(most, ++counts[image.pixel(x, y)]);
        }
    }
    const qint64 all = qint64(image.width()) * image.height();
    return all == 0 ? 0 : 1.0 - double(most) / double(all);
}

QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A sound JPEG whose frame header announces another size: Qt reports that
// size without decoding, so no test has to encode a picture of 8200 x 8200.
QByteArray jpegClaiming(int width, int height)
{
    QByteArray bytes = encoded(gradient(16, 16), "JPEG");
    const qsizetype frame = bytes.indexOf(QByteArrayLiteral("\xFF\xC0"));
    if (frame >= 0) {
        qToBigEndian<quint16>(quint16(height), bytes.data() + frame + 5);
        qToBigEndian<quint16>(quint16(width), bytes.data() + frame + 7);
    }
    return bytes;
}

// The path of the file written; empty when it could not be written, so that
// a test refusing it is not fooled by a file that is missing.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        return {};
    }
    return path;
}

QByteArray sharedPicture(const QString& relative)
{
    QFile file(testsupport::testPictures() + QLatin1Char('/') + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stand-in helper made of the script (none: a helper that is missing) is
// given a sound file: the answer is a refusal, and it comes in time.
void refusedInTime(const QByteArray& script,
                   const std::function<picture::LoadedPicture(const QString&)>& decode)
{
    QTemporaryDir dir;
    const QString helper = script.isEmpty() ? dir.filePath(QStringLiteral("absent"))
                                            : writeScript(dir, QStringLiteral("helper"), script);
    QElapsedTimer clock;
    clock.start();
    const picture::LoadedPicture loaded = decode(helper);
    QVERIFY(!loaded.ok());
    QVERIFY(!loaded.error.isEmpty());
    QVERIFY2(clock.elapsed() < 20000, "the wizard waited for a hung helper");
}

} // namespace

class tst_PictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void sharedPictures_data();
    void sharedPictures();
    void metafilesDrawWhatTheyHold_data();
    void metafilesDrawWhatTheyHold();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void fuzzerFindings_data();
    void fuzzerFindings();
    void soundFilesOfOurOwnLoad_data();
    void soundFilesOfOurOwnLoad();
    void otherFormatsAreRefused_data();
    void otherFormatsAreRefused();
    void picturesBeyondTheBoundsAreTooLarge_data();
    void picturesBeyondTheBoundsAreTooLarge();
    void filesOverTheSizeBound_data();
    void filesOverTheSizeBound();
    void specialFilesAreNotRead();
    void exifOrientationGivesTheShownSize();
    void keptHelperFailures_data();
    void keptHelperFailures();
    void keptHelperDrawsAsAFreshOne_data();
    void keptHelperDrawsAsAFreshOne();
    void keptHelperOutlivesFailures();
    void keptHelperKeepsFontsForTheNextPicture();
    void pictureOnWhichTheHelperDiesIsTriedOnceMore();
};

void tst_PictureLoader::sharedPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("notes");
    const QList<ManifestEntry> entries = testsupport::readManifest();
    QVERIFY2(!entries.isEmpty(), "MANIFEST.tsv of $QUORVELLE_TESTDATA could not be read");
    for (const ManifestEntry& entry : entries) {
        QTest::newRow(qPrintable(entry.path)) << entry.path << entry.expected << entry.size << entry.notes;
    }
}

void tst_PictureLoader::sharedPictures()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(QSize, size);
    QFETCH(QString, notes);
    const picture::LoadedPicture loaded =
        picture::loadPicture(testsupport::testPictures() + QLatin1Char('/') + path);
    QCOMPARE(loaded.ok(), loaded.error.isEmpty());
    if (expected == QLatin1String("good")) {
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        if (path.startsWith(QLatin1String("wmf/"))) {
            // The placeable header gives the size: its extent in units, and
            // the units an inch, shown at 96 DPI. Without one the size is a
            // guess, and each renderer guesses differently.
            const QSize fromHeader = placeableSize(notes);
            if (fromHeader.isValid()) {
                QVERIFY2(
                    qAbs(loaded.image.width() - fromHeader.width()) <= 1 &&
                        qAbs(loaded.image.height() - fromHeader.height()) <= 1,
                    qPrintable(QStringLiteral("%1x%2").arg(loaded.image.width()).arg(loaded.image.height())));
            }
        } else if (path.startsWith(QLatin1String("emf/"))) {
            // Shown at its physical size: the frame at 96 DPI.
            const QSize fromFrame = frameSize(notes);
            QVERIFY2(fromFrame.isValid(), "the notes give no frame");
            QCOMPARE(loaded.image.size(), fromFrame);
        } else {
            QCOMPARE(loaded.image.size(), size);
        }
    } else if (expected == QLatin1String("bad")) {
        QVERIFY2(!loaded.ok(), "a bad file was shown");
        QVERIFY(!loaded.error.isEmpty());
    } else {
        // Either answer will do, as long as it is a whole answer.
        QVERIFY(!loaded.ok() || (loaded.image.width() > 0 && loaded.image.height() > 0));
    }
}

// A picture that comes out (nearly) empty while its file holds drawing
// records was mapped or played wrongly: a drawing whose coordinates all fell
// on one point covered under 1% of its picture.
void tst_PictureLoader::metafilesDrawWhatTheyHold_data()
{
    QTest::addColumn<QString>("path");
    for (const ManifestEntry& entry : testsupport::readManifest()) {
        if (entry.expected == QLatin1String("good") &&
            (entry.format() == QLatin1String("wmf") || entry.format() == QLatin1String("emf"))) {
            QTest::newRow(qPrintable(entry.path)) << entry.path;
        }
    }
}

void tst_PictureLoader::metafilesDrawWhatTheyHold()
{
    QFETCH(QString, path);
    const QByteArray bytes = sharedPicture(path);
    const int records = drawingRecords(bytes);
    QVERIFY2(records > 0, "the file holds no drawing records");
    const picture::LoadedPicture loaded = picture::loadPictureData(bytes);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    const double share = inkShare(loaded.image);
    QVERIFY2(share >= 0.01, qPrintable(QStringLiteral("%1 drawing records, %2% of the picture drawn")
                                           .arg(records)
                                           .arg(share * 100, 0, 'f', 2)));
}

void tst_PictureLoader::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray goodBmp = encoded(gradient(40, 30), "BMP");
    const QByteArray goodJpeg = encoded(gradient(40, 30), "JPEG");
    const QByteArray goodPng = encoded(gradient(40, 30), "PNG");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a picture at all\n");
    QTest::newRow("BMP cut in its pixels") << goodBmp.left(goodBmp.size() - 200);
    QTest::newRow("BMP cut in its header") << goodBmp.left(30);
    QTest::newRow("BMP pixels offset past the end") << [&] {
        QByteArray b = goodBmp;
        qToLittleEndian<quint32>(quint32(b.size() + 10), b.data() + 10);
        return b;
    }();
    QTest::newRow("JPEG cut in its scan") << goodJpeg.left(goodJpeg.size() / 2);
    QTest::newRow("PNG cut") << goodPng.left(goodPng.size() / 2);
    QTest::newRow("BMP claims 20000 x 20000") << bmp(20000, 20000, 24, 0, {}, QByteArray(1024, '\0'));
    QTest::newRow("RLE8 run past the line") << rle8(QByteArray::fromHex("0601"
                                                                        "0000"
                                                                        "0402"
                                                                        "0001"));
    QTest::newRow("RLE8 stops after one line") << rle8(QByteArray::fromHex("0401"
                                                                           "0000"));
    QTest::newRow("RLE8 literal past the data") << rle8(QByteArray::fromHex("0004"
                                                                            "0102"));
    QTest::newRow("RLE8 jump out of the picture") << rle8(QByteArray::fromHex("0002"
                                                                              "0009"
                                                                              "0001"));
    QTest::newRow("palette index past the palette")
        << bmp(4, 1, 8, 0, greyPalette(2), QByteArray::fromHex("00010500"));
    QTest::newRow("WMF placeable header only")
        << QByteArray::fromHex("d7cdc69a0000000000006400640060000000000000");
    QTest::newRow("EMF header cut") << sharedPicture(QStringLiteral("emf/test-065.emf")).left(60);
    QTest::newRow("EMF records cut") << sharedPicture(QStringLiteral("emf/test-000.emf")).left(4000);
    QTest::newRow("WMF records cut") << sharedPicture(QStringLiteral("wmf/ant.wmf")).left(200);
    // Records shorter than their kind's fixed fields, the file otherwise sound.
    QTest::newRow("EMF text record of 12 bytes") << withEmfRecord(QStringLiteral("emf/test-000.emf"), 84, 12);
    QTest::newRow("EMF font record of 12 bytes") << withEmfRecord(QStringLiteral("emf/test-000.emf"), 82, 12);
    QTest::newRow("EMF rectangle of 16 bytes") << withEmfRecord(QStringLiteral("emf/test-000.emf"), 43, 16);
}

void tst_PictureLoader::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    const picture::LoadedPicture loaded = picture::loadPictureData(bytes);
    QVERIFY2(!loaded.ok(), "a damaged file was shown");
    QVERIFY(!loaded.error.isEmpty());
}

void tst_PictureLoader::fuzzerFindings_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(QUORVELLE_REGRESSIONS));
    const QStringList names =
        folder.entryList({QStringLiteral("ours-*"), QStringLiteral("lib-*")}, QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
}

void tst_PictureLoader::fuzzerFindings()
{
    QFETCH(QString, file);
    // Through the loader: refused or a whole picture, and this process lives.
    const picture::LoadedPicture loaded = picture::loadPicture(file);
    QCOMPARE(loaded.ok(), loaded.error.isEmpty());
    QVERIFY(!loaded.ok() || (loaded.image.width() > 0 && loaded.image.height() > 0));

    // Faults of our own code were fixed, so these are safe in process too.
    if (QFileInfo(file).fileName().startsWith(QLatin1String("ours-"))) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const picture::LoadedPicture direct = picture::pictureFamily(bytes) == picture::PictureFamily::Raster
                                                  ? picture::loadPictureData(bytes)
                                                  : picture::decodeMetafile(bytes);
        QCOMPARE(direct.ok(), direct.error.isEmpty());
    }
}

void tst_PictureLoader::soundFilesOfOurOwnLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("BMP 24 bit") << encoded(gradient(40, 30), "BMP") << QSize(40, 30);
    QTest::newRow("JPEG") << encoded(gradient(40, 30), "JPEG") << QSize(40, 30);
    QTest::newRow("RLE8 with both lines") << rle8(QByteArray::fromHex("0401"
                                                                      "0000"
                                                                      "0402"
                                                                      "0001"))
                                          << QSize(4, 2);
    QTest::newRow("RLE8 without end of bitmap") << rle8(QByteArray::fromHex("0401"
                                                                            "0000"
                                                                            "0402"))
                                                << QSize(4, 2);
    QTest::newRow("RLE8 literal and jump") << rle8(QByteArray::fromHex("0004"
                                                                       "00010203"
                                                                       "0000"
                                                                       "00020200"
                                                                       "0201"
                                                                       "0001"))
                                           << QSize(4, 2);
    QTest::newRow("16384 x 1 BMP") << bmp(16384, 1, 8, 0, greyPalette(2), QByteArray(16384, '\0'))
                                   << QSize(16384, 1);
    QTest::newRow("PNG, as the library's styles") << encoded(gradient(40, 30), "PNG") << QSize(40, 30);
    QTest::newRow("ICO") << encoded(gradient(32, 32), "ICO") << QSize(32, 32);
}

void tst_PictureLoader::soundFilesOfOurOwnLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const picture::LoadedPicture loaded = picture::loadPictureData(bytes);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), size);
}

void tst_PictureLoader::otherFormatsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QImage picture = gradient(40, 30);
    QTest::newRow("TIFF") << encoded(picture, "TIFF");
    QTest::newRow("WebP") << encoded(picture, "WEBP");
    QTest::newRow("PPM") << encoded(picture, "PPM");
    QTest::newRow("XPM") << encoded(picture, "XPM");
    QTest::newRow("cursor, an icon's sibling") << [&] {
        QByteArray b = encoded(gradient(32, 32), "ICO");
        qToLittleEndian<quint16>(2, b.data() + 2);
        return b;
    }();
    QTest::newRow("GIF") << QByteArray::fromHex(
        "47494638396101000100800000000000ffffff21f90401000000002c00000000"
        "010001000002024401003b");
    QTest::newRow("SVG") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                                       "<rect width='40' height='30' fill='red'/></svg>");
}

void tst_PictureLoader::otherFormatsAreRefused()
{
    QFETCH(QByteArray, bytes);
    // Qt itself reads each of these: refusing them is the loader's choice.
    QVERIFY2(!QImage::fromData(bytes).isNull(), "the fixture is not a picture Qt reads");
    QVERIFY(!picture::loadPictureData(bytes).ok());

    // Whatever the file is called.
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("picture.bmp"), QStringLiteral("picture.jpg"),
                                QStringLiteral("picture.ico"), QStringLiteral("Style")}) {
        const QString path = writeFile(dir, name, bytes);
        QVERIFY2(!path.isEmpty(), qPrintable(name));
        const picture::LoadedPicture loaded = picture::loadPicture(path);
        QVERIFY2(!loaded.ok(), qPrintable(name));
        QVERIFY(!loaded.tooLarge);
    }
}

void tst_PictureLoader::picturesBeyondTheBoundsAreTooLarge_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("JPEG of 8200 x 8200") << jpegClaiming(8200, 8200) << true;
    QTest::newRow("JPEG of 16385 x 10") << jpegClaiming(16385, 10) << true;
    QTest::newRow("BMP of 16385 x 1, all its pixels")
        << bmp(16385, 1, 8, 0, greyPalette(2), QByteArray(16388, '\0')) << true;
    QTest::newRow("BMP of 9000 x 9000 (over 256 MB), all its pixels")
        << bmp(9000, 9000, 1, 0, greyPalette(2), QByteArray(1128 * 9000, '\0')) << true;
    // A header alone is no picture: damaged, not too large.
    QTest::newRow("BMP claims 20000 x 20000, pixels missing")
        << bmp(20000, 20000, 24, 0, {}, QByteArray(1024, '\0')) << false;
    QTest::newRow("JPEG of 8200 x 8200 cut short") << jpegClaiming(8200, 8200).chopped(40) << false;
    QTest::newRow("JPEG of 8192 x 8192 claimed, so decoded") << jpegClaiming(8192, 8192) << false;
    // A run-length stream is walked before its size is judged.
    QTest::newRow("RLE8 of 20000 x 2, both lines run to their end") << rle8Lines(20000, 2, 2, 20000) << true;
    QTest::newRow("RLE8 of 2554 x 18803 whose runs pass its first line, 3 lines")
        << rle8Lines(2554, 18803, 3, 2805) << false;
    QTest::newRow("RLE8 of 20000 x 20000 cut after 3 lines")
        << rle8Lines(20000, 20000, 3, 20000).chopped(2) << false;
    QTest::newRow("RLE8 of 20000 x 20000 ended after 3 lines") << rle8Lines(20000, 20000, 3, 20000) << true;
}

void tst_PictureLoader::picturesBeyondTheBoundsAreTooLarge()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, tooLarge);
    const picture::LoadedPicture loaded = picture::loadPictureData(bytes);
    QCOMPARE(loaded.tooLarge, tooLarge);
    if (loaded.ok()) {
        QCOMPARE(loaded.image.size(), QSize(8192, 8192));
    } else {
        QVERIFY(!loaded.error.isEmpty());
    }
}

void tst_PictureLoader::filesOverTheSizeBound_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("JPEG") << encoded(gradient(40, 30), "JPEG") << true;
    QTest::newRow("BMP") << encoded(gradient(40, 30), "BMP") << true;
    QTest::newRow("WMF") << sharedPicture(QStringLiteral("wmf/ant.wmf")) << true;
    QTest::newRow("text") << QByteArray("not a picture at all\n") << false;
    QTest::newRow("TIFF") << encoded(gradient(40, 30), "TIFF") << false;
}

void tst_PictureLoader::filesOverTheSizeBound()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, tooLarge);
    QVERIFY(!head.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(head);
    QVERIFY(file.resize(64LL * 1024 * 1024 + 1)); // one byte over, the rest a hole
    file.close();
    const picture::LoadedPicture loaded = picture::loadPicture(path);
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.tooLarge, tooLarge);
}

void tst_PictureLoader::specialFilesAreNotRead()
{
    // A pipe would hold the reader until someone writes; /proc/kmsg would
    // wait for the kernel. Neither may be read at all.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("picture.bmp"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto load = std::async(std::launch::async, [&] { return picture::loadPicture(fifo); });
    if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the blocked reader go before failing.
        const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            close(writer);
        }
        QFAIL("the loader waited on a pipe");
    }
    QVERIFY(!load.get().ok());
    for (const char* path : {"/proc/self/status", "/sys/kernel/notes", "/dev/zero"}) {
        const picture::LoadedPicture loaded = picture::loadPicture(QString::fromLatin1(path));
        QVERIFY2(!loaded.ok() && !loaded.tooLarge, path);
    }
}

void tst_PictureLoader::exifOrientationGivesTheShownSize()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(gradient(60, 20)));
    const picture::LoadedPicture loaded = picture::loadPictureData(bytes);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(20, 60));
}

// The kept helper gets one request after another; these stand-ins read the
// first request's header and then misbehave.
void tst_PictureLoader::keptHelperFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    const QByteArray readHeader("head -c 8 >/dev/null; ");
    QTest::newRow("crashes") << readHeader + "kill -SEGV $$";
    QTest::newRow("hangs") << QByteArray("exec sleep 60");
    QTest::newRow("answers nonsense") << readHeader + "echo nonsense-nonsense-nonsense; sleep 60";
    QTest::newRow("claims a huge picture")
        << readHeader + "printf 'QMA1\\1\\0\\0\\0\\377\\377\\0\\0\\377\\377\\0\\0'; sleep 60";
    QTest::newRow("claims a drawing beyond the limit")
        << readHeader +
               "printf 'QMA2\\1\\0\\0\\0\\24\\0\\0\\0\\12\\0\\0\\0\\377\\377\\377\\177\\0\\0\\0\\0'; sleep "
               "60";
    QTest::newRow("claims a drawn picture of no width")
        << readHeader + "printf 'QMA1\\1\\0\\0\\0\\0\\0\\0\\0\\12\\0\\0\\0'; sleep 60";
    QTest::newRow("exits") << readHeader + "exit 0";
    QTest::newRow("is missing") << QByteArray();
}

void tst_PictureLoader::keptHelperFailures()
{
    QFETCH(QByteArray, script);
    refusedInTime(script, [](const QString& helper) {
        picture::MetafileHelper kept(helper);
        return kept.decode(sharedPicture(QStringLiteral("wmf/ant.wmf")));
    });
}

void tst_PictureLoader::keptHelperDrawsAsAFreshOne_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("WMF and EMF, text and none") << QStringList{
        QStringLiteral("wmf/ant.wmf"), QStringLiteral("emf/test-000.emf"), QStringLiteral("wmf/Eg.wmf"),
        QStringLiteral("emf/test-039.emf"), QStringLiteral("wmf/ant.wmf")};
}

// Nothing one picture leaves in the helper changes the next: each is drawn
// as by a helper started for it alone.
void tst_PictureLoader::keptHelperDrawsAsAFreshOne()
{
    QFETCH(QStringList, paths);
    picture::MetafileHelper kept;
    kept.start();
    qint64 process = 0;
    for (const QString& path : paths) {
        const QByteArray bytes = sharedPicture(path);
        const picture::LoadedPicture once = picture::loadPictureData(bytes);
        const picture::LoadedPicture again = kept.decode(bytes, true);
        QVERIFY2(again.ok(), qPrintable(path + QStringLiteral(": ") + again.error));
        QCOMPARE(again.image, once.image);
        // Its drawing as vectors comes through the memory file unchanged.
        const picture::LoadedPicture here = picture::decodeMetafile(bytes);
        QVERIFY2(here.drawing, qPrintable(path));
        QCOMPARE(again.drawing, here.drawing);
        QVERIFY(!once.drawing); // the one-picture loader asks for none
        if (process != 0) {
            QCOMPARE(kept.processId(), process); // the same helper drew them all
        }
        process = kept.processId();
        QVERIFY(process != 0);
    }
}

// A helper that was killed, stopped (as a hung one would be) or that refused
// a damaged file costs that one picture at most; the next one is drawn.
void tst_PictureLoader::keptHelperOutlivesFailures()
{
    const QByteArray good = sharedPicture(QStringLiteral("wmf/ant.wmf"));
    const QByteArray damaged = sharedPicture(QStringLiteral("emf/test-000.emf")).left(4000);
    picture::MetafileHelper kept;
    QVERIFY(kept.decode(good).ok());
    const qint64 first = kept.processId();

    QVERIFY(!kept.decode(damaged).ok());
    QCOMPARE(kept.processId(), first); // refusing a file is not a failure of the helper
    QVERIFY(kept.decode(good).ok());

    QCOMPARE(::kill(pid_t(first), SIGKILL), 0);
    QTRY_COMPARE(kept.processId(), qint64(0));
    const picture::LoadedPicture afterKill = kept.decode(good);
    QVERIFY2(afterKill.ok(), qPrintable(afterKill.error));
    const qint64 second = kept.processId();
    QVERIFY(second != 0 && second != first);

    // A file on which the converter tears down the fonts of a helper that
    // has drawn text before: whatever becomes of that one picture, the next
    // is drawn.
    const QByteArray text = sharedPicture(QStringLiteral("wmf/Eg.wmf"));
    QVERIFY(kept.decode(text).ok());
    QFile teardown(QStringLiteral(QUORVELLE_REGRESSIONS "/lib-emf-text-fontconfig-teardown.emf"));
    QVERIFY(teardown.open(QIODevice::ReadOnly));
    kept.decode(teardown.readAll());
    const picture::LoadedPicture textAgain = kept.decode(text);
    QVERIFY2(textAgain.ok(), qPrintable(textAgain.error));

    const qint64 stopped = kept.processId();
    QCOMPARE(::kill(pid_t(stopped), SIGSTOP), 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!kept.decode(good).ok());
    QVERIFY2(clock.elapsed() < 20000, "the wizard waited for a stopped helper");
    const picture::LoadedPicture afterHang = kept.decode(good);
    QVERIFY2(afterHang.ok(), qPrintable(afterHang.error));
    QVERIFY(kept.processId() != stopped);
}

// Text in fallback fonts, then text given by glyph index: the converter's
// teardown of fontconfig after the second aborted a helper that had drawn
// the first. Both are drawn, text and all, by the same helper.
void tst_PictureLoader::keptHelperKeepsFontsForTheNextPicture()
{
    picture::MetafileHelper kept;
    qint64 process = 0;
    for (const char* name : {"sequence-1-fallback-text.emf", "sequence-2-glyph-index.emf"}) {
        QFile file(QStringLiteral(QUORVELLE_REGRESSIONS "/") + QLatin1String(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const picture::LoadedPicture loaded = kept.decode(file.readAll());
        QVERIFY2(loaded.ok(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + loaded.error));
        QVERIFY2(inkShare(loaded.image) > 0.005, name); // the text is there
        if (process != 0) {
            QCOMPARE(kept.processId(), process);
        }
        process = kept.processId();
    }
}

// A helper that dies on its first request (as on what an earlier picture
// left in it) costs no picture: a fresh one draws it.
void tst_PictureLoader::pictureOnWhichTheHelperDiesIsTriedOnceMore()
{
    QTemporaryDir dir;
    const QByteArray realHelper = QFile::encodeName(picture::metafileHelperPath());
    const QByteArray started = QFile::encodeName(dir.filePath(QStringLiteral("started")));
    const QString helper = writeScript(dir, QStringLiteral("helper"),
                                       "if mkdir '" + started +
                                           "' 2>/dev/null; then head -c 8 >/dev/null; "
                                           "kill -SEGV $$; fi\nexec '" +
                                           realHelper + "'");
    picture::MetafileHelper kept(helper);
    const picture::LoadedPicture loaded = kept.decode(sharedPicture(QStringLiteral("wmf/ant.wmf")));
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image, picture::loadPictureData(sharedPicture(QStringLiteral("wmf/ant.wmf"))).image);
}

QTEST_MAIN(tst_PictureLoader) // metafile text needs fonts, fonts a GUI application
#include "tst_PictureLoader.moc"
