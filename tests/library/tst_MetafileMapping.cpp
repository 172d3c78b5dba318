// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Where a metafile's drawing lands under each way of mapping its logical
// coordinates to the picture: mapping modes, window and viewport extents and
// origins, their scaling, world transforms; and metafiles with records the
// WMF player cannot play. Each fixture is a small metafile made here that
// fills one red square; the test looks at the pixels inside and outside it.

#include "library/picture/MetafileDecoder.h"
#include "tests/support/AppFolder.h"

#include <QDataStream>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// EMF records, each a type, its size and 32-bit fields (floats as their bits).
struct EmfRecord
{
    quint32 type;
    QList<quint32> fields;
};

quint32 bitsOf(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

enum : quint32 {
    SetWindowExt = 9,
    SetWindowOrg = 10,
    SetViewportExt = 11,
    SetViewportOrg = 12,
    SetMapMode = 17,
    ScaleWindowExt = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    Rectangle = 43,
    MoveTo = 27,
    LineTo = 54,
    ExtCreatePen = 95,
};
constexpr quint32 nullPen = 0x80000008u;
constexpr quint32 anisotropic = 8;
constexpr quint32 isotropic = 7;
constexpr quint32 loMetric = 2;

QList<quint32> twoInts(qint32 a, qint32 b)
{
    return {quint32(a), quint32(b)};
}

// A 100 x 100 picture on a reference device of exactly 96 DPI (or, given
// devicePixels of 12000, 1200 DPI), drawing with a red brush and no pen, then
// the given records.
QByteArray emf(const QList<EmfRecord>& drawing, qint32 devicePixels = 960)
{
    QList<EmfRecord> records = {
        {CreateBrush, {1, 0, 0x000000FF, 0}}, {SelectObject, {1}}, {SelectObject, {nullPen}}};
    records += drawing;
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (const EmfRecord& r : records) {
        out << r.type << quint32(8 + 4 * r.fields.size());
        for (quint32 f : r.fields) {
            out << f;
        }
    }
    out << quint32(14) << quint32(20) << quint32(0) << quint32(16) << quint32(20); // end of file
    QByteArray header;
    QDataStream h(&header, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    const qint32 last = devicePixels / 96 * 10 - 1;                          // the bounds' last pixel
    h << quint32(1) << quint32(88) << qint32(0) << qint32(0) << last << last // bounds
      << qint32(0) << qint32(0) << qint32(2645) << qint32(2645)              // frame, 0.01 mm
      << quint32(0x464D4520) << quint32(0x10000) << quint32(88 + body.size()) << quint32(records.size() + 2)
      << quint16(3) << quint16(0) << quint32(0) << quint32(0) << quint32(0) << devicePixels << devicePixels
      << qint32(254) << qint32(254);
    return header + body;
}

EmfRecord square(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    return {Rectangle, {quint32(left), quint32(top), quint32(right), quint32(bottom)}};
}

// A black pen (handle 2) selected, and a line across the picture at half
// its height, in logical units of the given extent.
QList<EmfRecord> lineWith(const EmfRecord& pen, qint32 extent)
{
    return {
        pen, {SelectObject, {2}}, {MoveTo, twoInts(0, extent / 2)}, {LineTo, twoInts(extent, extent / 2)}};
}

// How many pixels' worth of black a column of the picture holds.
double lineWidthAt(const QImage& image, int x)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        sum += (255 - qGray(image.pixel(x, y))) / 255.0;
    }
    return sum;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

// A WMF of 100 x 100 units at 96 per inch: white pixels in two corners, the
// given records (function and 16-bit parameters), then the end record. The
// player maps what a file draws, not its header's box, to the picture; the
// corner pixels make the two the same.
struct WmfRecord
{
    quint16 function;
    QList<quint16> parameters;
};

QByteArray wmf(QList<WmfRecord> records)
{
    records.prepend({0x041F, {0xFFFF, 0x00FF, 99, 99}}); // SETPIXEL colour, y, x
    records.prepend({0x041F, {0xFFFF, 0x00FF, 0, 0}});
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    quint32 largest = 3;
    for (const WmfRecord& r : records) {
        const quint32 words = 3 + quint32(r.parameters.size());
        largest = std::max(largest, words);
        out << words << r.function;
        for (quint16 p : r.parameters) {
            out << p;
        }
    }
    out << quint32(3) << quint16(0);
    QByteArray file;
    QDataStream f(&file, QIODevice::WriteOnly);
    f.setByteOrder(QDataStream::LittleEndian);
    f << quint32(0x9AC6CDD7u) << quint16(0) << qint16(0) << qint16(0) << qint16(100) << qint16(100)
      << quint16(96) << quint32(0);
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i) {
        sum ^= qFromLittleEndian<quint16>(file.constData() + 2 * i);
    }
    f << sum;
    f << quint16(1) << quint16(9) << quint16(0x0300) << quint32((18 + body.size()) / 2) << quint16(4)
      << largest << quint16(0);
    return file + body;
}

// A region as one writer of real files stores it, which the player stops at:
// the CREATEREGION record of a shared test picture.
WmfRecord wmfRegion()
{
    QFile file(testsupport::testPictures() + QStringLiteral("/wmf/test_libuemf_ref.wmf"));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    for (qsizetype at = 22 + 18; at + 6 <= bytes.size();) {
        const qint64 words = qFromLittleEndian<quint32>(bytes.constData() + at);
        const quint16 function = qFromLittleEndian<quint16>(bytes.constData() + at + 4);
        if (words < 3 || function == 0) {
            break;
        }
        if (function == 0x06FF) {
            WmfRecord region{function, {}};
            for (qint64 i = 3; i < words; ++i) {
                region.parameters.append(qFromLittleEndian<quint16>(bytes.constData() + at + 2 * i));
            }
            return region;
        }
        at += words * 2;
    }
    return {};
}

} // namespace

class tst_MetafileMapping : public QObject
{
    Q_OBJECT
private slots:
    void emfMapping_data();
    void emfMapping();
    void emfPenWidths_data();
    void emfPenWidths();
    void wmfSkipsWhatItCannotPlay_data();
    void wmfSkipsWhatItCannotPlay();
};

void tst_MetafileMapping::emfMapping_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    QTest::newRow("text mode") << emf({square(10, 10, 30, 30)}) << QPoint(20, 20) << QPoint(50, 50);
    QTest::newRow("anisotropic, window extent only, window origin") << emf({{SetMapMode, {anisotropic}},
                                                                            {SetWindowExt, twoInts(1, 1)},
                                                                            {SetWindowOrg, twoInts(-40, -40)},
                                                                            square(10, 10, 30, 30)})
                                                                    << QPoint(60, 60) << QPoint(20, 20);
    QTest::newRow("anisotropic, window twice the viewport") << emf({{SetMapMode, {anisotropic}},
                                                                    {SetWindowExt, twoInts(200, 200)},
                                                                    {SetViewportExt, twoInts(100, 100)},
                                                                    square(20, 20, 60, 60)})
                                                            << QPoint(20, 20) << QPoint(50, 50);
    QTest::newRow("anisotropic, viewport origin") << emf({{SetMapMode, {anisotropic}},
                                                          {SetWindowExt, twoInts(100, 100)},
                                                          {SetViewportExt, twoInts(100, 100)},
                                                          {SetViewportOrg, twoInts(50, 0)},
                                                          square(10, 10, 30, 30)})
                                                  << QPoint(70, 20) << QPoint(20, 20);
    QTest::newRow("anisotropic, window extent scaled") << emf({{SetMapMode, {anisotropic}},
                                                               {SetWindowExt, twoInts(100, 100)},
                                                               {SetViewportExt, twoInts(100, 100)},
                                                               {ScaleWindowExt, {2, 1, 2, 1}},
                                                               square(40, 40, 80, 80)})
                                                       << QPoint(30, 30) << QPoint(60, 60);
    QTest::newRow("isotropic, the smaller scale for both axes") << emf({{SetMapMode, {isotropic}},
                                                                        {SetWindowExt, twoInts(200, 100)},
                                                                        {SetViewportExt, twoInts(100, 100)},
                                                                        square(40, 40, 80, 80)})
                                                                << QPoint(30, 30) << QPoint(60, 60);
    QTest::newRow("anisotropic mapping undone by RestoreDC") << emf({{SaveDc, {}},
                                                                     {SetMapMode, {anisotropic}},
                                                                     {SetWindowExt, twoInts(200, 200)},
                                                                     {SetViewportExt, twoInts(100, 100)},
                                                                     {RestoreDc, {quint32(-1)}},
                                                                     square(60, 60, 80, 80)})
                                                             << QPoint(70, 70) << QPoint(35, 35);
    QTest::newRow("low metric, y upwards")
        << emf({{SetMapMode, {loMetric}}, square(100, -100, 200, -200)}) << QPoint(56, 56) << QPoint(20, 20);
    QTest::newRow("world transform, scale 2 and offset 10")
        << emf({{SetWorldTransform, {bitsOf(2), 0, 0, bitsOf(2), bitsOf(10), bitsOf(10)}},
                square(10, 10, 20, 20)})
        << QPoint(40, 40) << QPoint(15, 15);
}

void tst_MetafileMapping::emfMapping()
{
    QFETCH(QByteArray, file);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    const picture::LoadedPicture loaded = picture::decodeEmf(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(100, 100));
    QVERIFY2(isRed(loaded.image.pixel(inside)), "the square is not where the mapping puts it");
    QVERIFY2(isWhite(loaded.image.pixel(outside)), "the square lies where the mapping does not put it");
}

// Pens as wide as the format makes them, in pixels of the picture: a
// cosmetic pen one pixel whatever the mapping and the reference device, a
// geometric one its width through the mapping, and no line thinner than one
// pixel.
void tst_MetafileMapping::emfPenWidths_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("width");
    const auto pen = [](qint32 width) { return EmfRecord{CreatePen, {2, 0, quint32(width), 0, 0}}; };
    const auto extendedPen = [](bool geometric, qint32 width) {
        return EmfRecord{ExtCreatePen,
                         {2, 0, 0, 0, 0, geometric ? 0x00010000u : 0u, quint32(width), 0, 0, 0, 0}};
    };
    const QList<EmfRecord> tenTimesFiner = {{SetMapMode, {anisotropic}},
                                            {SetWindowExt, twoInts(1000, 1000)},
                                            {SetViewportExt, twoInts(100, 100)}};
    QTest::newRow("width 0 on a 96-DPI device") << emf(lineWith(pen(0), 100)) << 1.0;
    QTest::newRow("width 3 on a 96-DPI device") << emf(lineWith(pen(3), 100)) << 3.0;
    QTest::newRow("width 0, logical units ten times finer")
        << emf(tenTimesFiner + lineWith(pen(0), 1000)) << 1.0;
    QTest::newRow("width 30, logical units ten times finer")
        << emf(tenTimesFiner + lineWith(pen(30), 1000)) << 3.0;
    QTest::newRow("cosmetic on a 1200-DPI device")
        << emf(lineWith(extendedPen(false, 1), 1250), 12000) << 1.0;
    QTest::newRow("geometric 50 on a 1200-DPI device")
        << emf(lineWith(extendedPen(true, 50), 1250), 12000) << 4.0;
    QTest::newRow("geometric 2 on a 1200-DPI device: one pixel at least")
        << emf(lineWith(extendedPen(true, 2), 1250), 12000) << 1.0;
}

void tst_MetafileMapping::emfPenWidths()
{
    QFETCH(QByteArray, file);
    QFETCH(double, width);
    const picture::LoadedPicture loaded = picture::decodeEmf(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(100, 100));
    const double drawn = lineWidthAt(loaded.image, 50);
    QVERIFY2(std::abs(drawn - width) <= 0.25,
             qPrintable(QStringLiteral("the line is %1 pixels wide").arg(drawn)));
}

void tst_MetafileMapping::wmfSkipsWhatItCannotPlay_data()
{
    QTest::addColumn<QByteArray>("file");
    const WmfRecord region = wmfRegion();
    QVERIFY2(region.function != 0, "no region record in the shared test picture");
    const WmfRecord redBrush{0x02FC, {0, 0x00FF, 0x0000, 0}}; // CREATEBRUSHINDIRECT
    const WmfRecord nullPenRecord{0x02FA, {5, 0, 0, 0, 0}};   // CREATEPENINDIRECT
    const WmfRecord squareRecord{0x041B, {70, 70, 30, 30}};   // RECTANGLE bottom, right, top, left
    const auto select = [](quint16 slot) { return WmfRecord{0x012D, {slot}}; };
    const auto remove = [](quint16 slot) { return WmfRecord{0x01F0, {slot}}; };
    // The region takes slot 0, the brush slot 1; after the region is
    // deleted the pen takes slot 0 again.
    QTest::newRow("region created, filled, selected and deleted") << wmf({region,
                                                                          redBrush,
                                                                          select(1),
                                                                          {0x0228, {0, 1}},
                                                                          {0x012B, {0}},
                                                                          select(0),
                                                                          remove(0),
                                                                          nullPenRecord,
                                                                          select(0),
                                                                          squareRecord});
    QTest::newRow("clip region selected")
        << wmf({region, redBrush, nullPenRecord, {0x012C, {0}}, select(1), select(2), squareRecord});
    QTest::newRow("a record of no known function")
        << wmf({redBrush, nullPenRecord, {0x0777, {1, 2, 3}}, select(0), select(1), squareRecord});
}

void tst_MetafileMapping::wmfSkipsWhatItCannotPlay()
{
    QFETCH(QByteArray, file);
    const picture::LoadedPicture loaded = picture::decodeWmf(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(100, 100));
    QVERIFY2(isRed(loaded.image.pixel(50, 50)),
             "the square after the skipped records is missing or misdrawn");
    QVERIFY2(isWhite(loaded.image.pixel(10, 90)), "something was drawn outside the square");
}

QTEST_MAIN(tst_MetafileMapping) // text would need fonts, fonts a GUI application
#include "tst_MetafileMapping.moc"
