// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The temporary bitmap: alpha survives a 32-bit version-5 bitmap as Qt,
// GraphicsMagick and PIL read it; opaque pictures stay 24-bit; failures are
// reported and replace nothing.

#include "output/BitmapWriter.h"
#include "tests/support/ImageCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Corners fully transparent, a half-transparent band, opaque color elsewhere.
QImage roundedButton()
{
    QImage image(23, 9, QImage::Format_ARGB32);
    image.fill(qRgba(20, 120, 220, 255));
    for (const QPoint corner : {QPoint(0, 0), QPoint(22, 0), QPoint(0, 8), QPoint(22, 8)}) {
        image.setPixel(corner, qRgba(0, 0, 0, 0));
    }
    for (int x = 3; x < 20; ++x) {
        image.setPixel(x, 4, qRgba(250, 10, 60, 128));
    }
    image.setPixel(5, 1, qRgba(1, 2, 3, 255));
    return image;
}

QImage opaque(QImage::Format format)
{
    QImage image(17, 5, format);
    image.fill(QColor(200, 30, 90));
    image.setPixelColor(16, 4, QColor(0, 255, 7));
    return image;
}

quint16 bitsPerPixel(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray head = file.read(30);
    return head.size() < 30 ? 0 : static_cast<quint16>(quint8(head[28]) | (quint8(head[29]) << 8));
}

} // namespace

class tst_BitmapWriter : public QObject
{
    Q_OBJECT
private slots:
    void transparencyIsFoundByPixels_data();
    void transparencyIsFoundByPixels();
    void writesDepthByTransparency_data();
    void writesDepthByTransparency();
    void alphaSurvivesGraphicsMagick();
    void failureReplacesNothing();
};

void tst_BitmapWriter::transparencyIsFoundByPixels_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("rounded corners") << roundedButton() << true;
    QTest::newRow("premultiplied rounded")
        << roundedButton().convertToFormat(QImage::Format_ARGB32_Premultiplied) << true;
    QTest::newRow("alpha format, all opaque") << opaque(QImage::Format_ARGB32) << false;
    QTest::newRow("premultiplied, all opaque") << opaque(QImage::Format_ARGB32_Premultiplied) << false;
    QTest::newRow("other byte order, rounded")
        << roundedButton().convertToFormat(QImage::Format_RGBA8888) << true;
    QTest::newRow("no alpha channel") << opaque(QImage::Format_RGB32) << false;
}

void tst_BitmapWriter::transparencyIsFoundByPixels()
{
    QFETCH(QImage, image);
    QFETCH(bool, transparent);
    QCOMPARE(output::hasTransparency(image), transparent);
}

void tst_BitmapWriter::writesDepthByTransparency_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("bits");
    QTest::newRow("rounded, straight alpha") << roundedButton() << 32;
    QTest::newRow("rounded, premultiplied")
        << roundedButton().convertToFormat(QImage::Format_ARGB32_Premultiplied) << 32;
    QTest::newRow("alpha format, all opaque") << opaque(QImage::Format_ARGB32_Premultiplied) << 24;
    QTest::newRow("RGB32") << opaque(QImage::Format_RGB32) << 24;
    QTest::newRow("one pixel") << opaque(QImage::Format_RGB32).copy(0, 0, 1, 1) << 24;
}

void tst_BitmapWriter::writesDepthByTransparency()
{
    QFETCH(QImage, image);
    QFETCH(int, bits);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("temp.bmp"));

    QCOMPARE(output::writeBitmap(image, path), QString());
    QCOMPARE(bitsPerPixel(path), bits);

    const QImage back(path, "BMP");
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.hasAlphaChannel(), bits == 32);
    QCOMPARE(testsupport::largestChannelDifference(back, image), 0);
    // An independent decoder sees the same pixels, alpha included.
    QCOMPARE(testsupport::largestChannelDifference(testsupport::decodedByPil(path), image), 0);
}

void tst_BitmapWriter::alphaSurvivesGraphicsMagick()
{
    QTemporaryDir dir;
    const QString bitmap = dir.filePath(QStringLiteral("temp.bmp"));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    QCOMPARE(output::writeBitmap(roundedButton(), bitmap), QString());

    QProcess identify;
    identify.start(QStringLiteral("gm"), {QStringLiteral("identify"), QStringLiteral("-verbose"), bitmap});
    QVERIFY(identify.waitForFinished());
    const QString description = QString::fromLatin1(identify.readAllStandardOutput());
    QVERIFY2(description.contains(QStringLiteral("Matte: True")) ||
                 description.contains(QStringLiteral("Opacity")),
             qPrintable(description));
    QVERIFY(description.contains(QStringLiteral("Geometry: 23x9")));

    QCOMPARE(QProcess::execute(QStringLiteral("gm"), {QStringLiteral("convert"), bitmap, png}), 0);
    QCOMPARE(testsupport::largestChannelDifference(QImage(png), roundedButton()), 0);
}

void tst_BitmapWriter::failureReplacesNothing()
{
    QTemporaryDir dir;
    QVERIFY(!output::writeBitmap(roundedButton(), dir.filePath(QStringLiteral("no/such/folder/temp.bmp")))
                 .isEmpty());

    const QString existing = dir.filePath(QStringLiteral("temp.bmp"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    QVERIFY(!output::writeBitmap(QImage(), existing).isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"temp.bmp"});
}

QTEST_GUILESS_MAIN(tst_BitmapWriter)
#include "tst_BitmapWriter.moc"
