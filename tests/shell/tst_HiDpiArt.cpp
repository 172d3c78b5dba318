// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The program's own pictures on a screen of device pixel ratio 2: drawn
// from their sources at that ratio, not their pixels doubled.

#include "tests/support/AppFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QApplication>
#include <QTest>

using testsupport::part;

namespace {

// The 2 x 2 blocks of image whose pixels are not all one color: none in a
// picture whose pixels were doubled, many along the edges of one drawn at
// twice the size.
int mixedBlocks(const QImage& image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                ++mixed;
            }
        }
    }
    return mixed;
}

} // namespace

class tst_HiDpiArt : public QObject
{
    Q_OBJECT

private slots:
    void drawnAtTheScreensRatio_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("title banner") << "banner" << QSize(250, 37);
        QTest::newRow("converter logo") << "converterLogo" << QSize(48, 34);
    }

    void drawnAtTheScreensRatio()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        testsupport::ScriptedDialogs dialogs;
        testsupport::AppFolder app;
        MainWindow window(app.path());
        window.start();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), 2.0);

        QWidget* picture = part(window, name);
        // Its place in the layout is that of the picture at ratio 1.
        QCOMPARE(picture->size(), size);
        const QImage shown = picture->grab().toImage();
        QCOMPARE(shown.size(), size * 2);
        QVERIFY2(mixedBlocks(shown) > size.width() / 4, qPrintable(QString::number(mixedBlocks(shown))));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    tst_HiDpiArt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HiDpiArt.moc"
