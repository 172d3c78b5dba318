// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render hands the converter's encoder a button's pixels in memory;
// the bytes must be those the converter writes from the wizard's bitmap file.

#include "converter/Encoding.h"
#include "converter/TargetFormat.h"
#include "output/BitmapHandoff.h"
#include "output/BitmapWriter.h"

#include <QPainter>
#include <QTest>

namespace {

enum class Kind { Opaque, OpaqueWithAlphaChannel, Shaped, ShapedPremultiplied };

// A gradient with a caption-like stroke: every channel varies, so a swapped
// or dropped channel shows.
QImage picture(Kind kind, int dotsPerMeter)
{
    const QImage::Format format = kind == Kind::Opaque                ? QImage::Format_RGB32
                                  : kind == Kind::ShapedPremultiplied ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_ARGB32;
    QImage image(37, 13, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool shaped = kind == Kind::Shaped || kind == Kind::ShapedPremultiplied;
            const int alpha = shaped ? qBound(0, 255 - 9 * x + 5 * y, 255) : 255;
            image.setPixelColor(x, y, QColor(7 * x % 256, 19 * y % 256, (x * y) % 256, alpha));
        }
    }
    QPainter painter(&image);
    painter.setPen(QColor(250, 240, 10));
    painter.drawLine(2, 10, 30, 3);
    painter.end();
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

class TestBitmapHandoff : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsFromTheFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("dotsPerMeter");
        const std::pair<const char*, Kind> kinds[] = {
            {"opaque", Kind::Opaque},
            {"opaque with an alpha channel", Kind::OpaqueWithAlphaChannel},
            {"shaped", Kind::Shaped},
            {"shaped, premultiplied", Kind::ShapedPremultiplied}};
        // 96 dpi, a style's own 74.3 dpi, 300 dpi
        for (const auto& [name, kind] : kinds) {
            for (const int dotsPerMeter : {3780, 2925, 11811}) {
                QTest::addRow("%s at %d dots a meter", name, dotsPerMeter) << kind << dotsPerMeter;
            }
        }
    }

    void sameBytesAsFromTheFile()
    {
        QFETCH(Kind, kind);
        QFETCH(int, dotsPerMeter);
        const QImage button = picture(kind, dotsPerMeter);
        const QByteArray file = output::bitmapBytes(button);
        QVERIFY(!file.isEmpty());
        const output::BitmapHandoff handoff(button);
        QVERIFY(!handoff.isNull());
        for (const conv32::TargetFormat& format : conv32::targetFormats()) {
            const std::string fromFile =
                conv32::encodeBitmap(std::string_view(file.constData(), file.size()), format);
            const std::string fromMemory = conv32::encodePixels(handoff.pixels(), format);
            QVERIFY2(!fromFile.empty(), format.name.data());

            QVERIFY2(fromMemory == fromFile, format.name.data());
        }
    }

    void noPictureNoHandoff() { QVERIFY(output::BitmapHandoff(QImage()).isNull()); }
};

QTEST_GUILESS_MAIN(TestBitmapHandoff)
#include "tst_BitmapHandoff.moc"
