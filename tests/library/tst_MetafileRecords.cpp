// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Metafile records drawn as the format defines them: where a drawing lands
// under each way of mapping logical coordinates to the picture (mapping
// modes, window and viewport extents and origins, their scaling, world
// transforms), how wide pens are, text on a transparent or opaque ground, and
// the WMF records the player cannot play. Each fixture is a small metafile
// made here; the test looks at the pixels where the drawing should be and
// where it should not.

#include "picture/MetafileDecoder.h"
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

// Bytes as the 32-bit fields of a record, zero-padded.
QList<quint32> words(QByteArray bytes)
{
    while (bytes.size() % 4 != 0) {
        bytes.append('\0');
    }
    QList<quint32> fields;
    for (qsizetype at = 0; at < bytes.size(); at += 4) {
        fields.append(qFromLittleEndian<quint32>(bytes.constData() + at));
    }
    return fields;
}

// Arial of the given height (negative: the em) and escapement in tenths of
// a degree, selected as handle 3; then the text at (x, y), top-left aligned,
// with the given ExtTextOut options.
QList<EmfRecord> textWith(qint32 height, qint32 escapement, const QString& text, qint32 x, qint32 y,
                          quint32 options = 0)
{
    QByteArray font;
    QDataStream f(&font, QIODevice::WriteOnly);
    f.setByteOrder(QDataStream::LittleEndian);
    f << quint32(3) << height << qint32(0) << escapement << escapement << qint32(400) << quint32(0)
      << quint32(0);
    f.writeRawData(reinterpret_cast<const char*>(u"Arial"), 10);
    font.resize(4 + 320, '\0'); // the rest of the face name and of the extended font description

    const quint32 length = quint32(text.size());
    const quint32 paddedString = ((length * 2 + 3) / 4) * 4;
    const quint32 stringAt = 8 + 28 + 40; // from the record's start: header, fixed part, text description
    QByteArray body;
    QDataStream t(&body, QIODevice::WriteOnly);
    t.setByteOrder(QDataStream::LittleEndian);
    t.setFloatingPointPrecision(QDataStream::SinglePrecision);
    t << qint32(0) << qint32(0) << qint32(0) << qint32(0) << quint32(1) << 1.0f
      << 1.0f; // bounds, mode, scales
    t << x << y << length << stringAt << options << qint32(0) << qint32(0) << qint32(0) << qint32(0)
      << stringAt + paddedString;
    QByteArray string(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    string.resize(paddedString, '\0');
    t.writeRawData(string.constData(), int(string.size()));
    for (quint32 i = 0; i < length; ++i) {
        t << qint32(std::abs(height) * 6 / 10); // advances
    }
    return {{82, words(font)}, {SelectObject, {3}}, {84, words(body)}};
}

// The smallest rectangle of dark pixels.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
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

class tst_MetafileRecords : public QObject
{
    Q_OBJECT
private slots:
    void emfMapping_data();
    void emfMapping();
    void emfPenWidths_data();
    void emfPenWidths();
    void emfText_data();
    void emfText();
    void wmfTextGround_data();
    void wmfTextGround();
    void wmfSkipsWhatItCannotPlay_data();
    void wmfSkipsWhatItCannotPlay();
};

void tst_MetafileRecords::emfMapping_data()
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

void tst_MetafileRecords::emfMapping()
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
void tst_MetafileRecords::emfPenWidths_data()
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

void tst_MetafileRecords::emfPenWidths()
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

// Text where the format puts it: across, turned by its escapement, and
// right-to-left text drawn rather than dropped.
void tst_MetafileRecords::emfText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("within");
    QTest::addColumn<bool>("upright"); // taller than wide
    QTest::newRow("across") << emf(textWith(-16, 0, QStringLiteral("Text"), 10, 40)) << QRect(10, 40, 60, 22)
                            << false;
    QTest::newRow("turned a quarter up")
        << emf(textWith(-16, 900, QStringLiteral("Text"), 40, 90)) << QRect(40, 20, 22, 71) << true;
    QTest::newRow("right to left, RTL reading")
        << emf(textWith(-16, 0, QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"), 10, 40, 0x80))
        << QRect(5, 40, 70, 22) << false;
}

void tst_MetafileRecords::emfText()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, within);
    QFETCH(bool, upright);
    const picture::LoadedPicture loaded = picture::decodeEmf(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    const QRect ink = inkBounds(loaded.image);
    QVERIFY2(!ink.isEmpty(), "the text is missing");
    QVERIFY2(within.contains(ink), qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                                  .arg(ink.x())
                                                  .arg(ink.y())
                                                  .arg(ink.width())
                                                  .arg(ink.height())));
    QCOMPARE(ink.height() > ink.width(), upright);
}

// Text on a black ground only where the background mode is opaque when the
// text is drawn; a shape drawn before in opaque mode leaves nothing behind.
void tst_MetafileRecords::wmfTextGround_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("opaque");
    const auto mode = [](quint16 m) { return WmfRecord{0x0102, {m}}; }; // SETBKMODE
    const WmfRecord blackGround{0x0201, {0, 0}};                        // SETBKCOLOR
    const WmfRecord whiteBrush{0x02FC, {0, 0xFFFF, 0x00FF, 0}};         // CREATEBRUSHINDIRECT
    const WmfRecord hatchedBrush{0x02FC, {2, 0x0000, 0x00FF, 0}};       // red, horizontal hatch
    const WmfRecord font{0x02FB, {quint16(-14), 0, 0, 0, 400, 0, 0, 0, 0x6941, 0x6C61, 0x0000}}; // "Arial"
    const WmfRecord corner{0x041B, {20, 20, 0, 0}};                                              // RECTANGLE
    const WmfRecord text{0x0521, {2, 0x6948, 50, 10}}; // TEXTOUT "Hi"
    const auto select = [](quint16 slot) { return WmfRecord{0x012D, {slot}}; };
    const QList<WmfRecord> shapeFirst = {mode(2), blackGround, hatchedBrush, select(0),
                                         corner,  font,        select(1)};
    QTest::newRow("transparent after an opaque hatched shape")
        << wmf(shapeFirst + QList{mode(1), text}) << false;
    QTest::newRow("opaque") << wmf(shapeFirst + QList{text}) << true;
    QTest::newRow("transparent, white brush")
        << wmf({whiteBrush, select(0), font, select(1), mode(1), text}) << false;
}

void tst_MetafileRecords::wmfTextGround()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, opaque);
    const picture::LoadedPicture loaded = picture::decodeWmf(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    // Inside the text's cell: "Hi" at (10, 50), 14 units high.
    int dark = 0;
    int all = 0;
    for (int y = 55; y < 63; ++y) {
        for (int x = 12; x < 22; ++x) {
            dark += qGray(loaded.image.pixel(x, y)) < 64 ? 1 : 0;
            ++all;
        }
    }
    QVERIFY2(dark > 0, "no text drawn");
    if (opaque) {
        QVERIFY2(dark * 10 >= all * 9, qPrintable(QStringLiteral("%1 of %2 pixels dark").arg(dark).arg(all)));
    } else {
        QVERIFY2(dark * 2 < all, qPrintable(QStringLiteral("%1 of %2 pixels dark").arg(dark).arg(all)));
    }
}

void tst_MetafileRecords::wmfSkipsWhatItCannotPlay_data()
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

void tst_MetafileRecords::wmfSkipsWhatItCannotPlay()
{
    QFETCH(QByteArray, file);
    const picture::LoadedPicture loaded = picture::decodeWmf(file);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(100, 100));
    QVERIFY2(isRed(loaded.image.pixel(50, 50)),
             "the square after the skipped records is missing or misdrawn");
    QVERIFY2(isWhite(loaded.image.pixel(10, 90)), "something was drawn outside the square");
}

QTEST_MAIN(tst_MetafileRecords) // text would need fonts, fonts a GUI application
#include "tst_MetafileRecords.moc"
