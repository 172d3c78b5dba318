// The one picture loader: every shared test picture as its manifest lists it,
// damaged and oversized files of our own making, and a metafile helper that
// crashes, hangs or answers nonsense.

#include "library/picture/MetafileClient.h"
#include "library/picture/MetafileDecoder.h"
#include "library/picture/MetafileStream.h"
#include "library/picture/PictureFormat.h"
#include "library/picture/PictureLoader.h"
#include "tests/library/ManifestTable.h"
#include "tests/support/AppFolder.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <fcntl.h>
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

QByteArray greyPalette(int colours)
{
    QByteArray palette;
    for (int i = 0; i < colours; ++i) {
        const char v = char(i * 255 / std::max(1, colours - 1));
        palette.append(v).append(v).append(v).append('\0');
    }
    return palette;
}

// RLE8 for a 4 x 2 picture: one run per line, end of line, end of bitmap.
QByteArray rle8(const QByteArray& codes)
{
    return bmp(4, 2, 8, 1, greyPalette(4), codes);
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

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray sharedPicture(const QString& relative)
{
    QFile file(testsupport::testPictures() + QLatin1Char('/') + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_PictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void sharedPictures_data();
    void sharedPictures();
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
    void metafileHelperFailures_data();
    void metafileHelperFailures();
    void pictureStreamChecksEveryField_data();
    void pictureStreamChecksEveryField();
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
        const picture::LoadedPicture loaded = picture::loadPicture(writeFile(dir, name, bytes));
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

void tst_PictureLoader::metafileHelperFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("crashes") << QByteArray("cat >/dev/null; kill -SEGV $$");
    QTest::newRow("hangs") << QByteArray("exec sleep 60");
    QTest::newRow("answers nonsense") << QByteArray("cat >/dev/null; echo nonsense");
    QTest::newRow("claims a huge picture")
        << QByteArray("cat >/dev/null; printf 'QMF1\\377\\377\\0\\0\\377\\377\\0\\0'");
    QTest::newRow("fails") << QByteArray("cat >/dev/null; exit 1");
    QTest::newRow("is missing") << QByteArray();
}

void tst_PictureLoader::metafileHelperFailures()
{
    QFETCH(QByteArray, script);
    QTemporaryDir dir;
    const QString helper = script.isEmpty() ? dir.filePath(QStringLiteral("absent"))
                                            : writeScript(dir, QStringLiteral("helper"), script);
    QElapsedTimer clock;
    clock.start();
    const picture::LoadedPicture loaded =
        picture::decodeMetafileInHelper(sharedPicture(QStringLiteral("wmf/ant.wmf")), helper);
    QVERIFY(!loaded.ok());
    QVERIFY(!loaded.error.isEmpty());
    QVERIFY2(clock.elapsed() < 20000, "the wizard waited for a hung helper");
}

void tst_PictureLoader::pictureStreamChecksEveryField_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("valid");
    const QByteArray good = picture::encodePictureStream(gradient(3, 2));
    QTest::newRow("as written") << good << true;
    QTest::newRow("one byte short") << good.left(good.size() - 1) << false;
    QTest::newRow("one byte long") << good + 'x' << false;
    QTest::newRow("wrong magic") << QByteArray("XMF1") + good.mid(4) << false;
    QTest::newRow("zero width") << [&] {
        QByteArray b = good;
        qToLittleEndian<quint32>(0, b.data() + 4);
        return b;
    }() << false;
    QTest::newRow("header only") << good.left(12) << false;
}

void tst_PictureLoader::pictureStreamChecksEveryField()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, valid);
    const QImage image = picture::decodePictureStream(stream);
    QCOMPARE(!image.isNull(), valid);
    if (valid) {
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), gradient(3, 2));
    }
}

QTEST_MAIN(tst_PictureLoader) // metafile text needs fonts, fonts a GUI application
#include "tst_PictureLoader.moc"
