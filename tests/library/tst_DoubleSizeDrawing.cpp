// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Finding a style's drawing at twice the size beside it, and refusing what is
// not one.

#include "library/DoubleSizeDrawing.h"
#include "picture/PictureLoader.h"
#include "tests/support/AppFolder.h"

#include <QDir>
#include <QTest>

using testsupport::AppFolder;

class tst_DoubleSizeDrawing : public QObject
{
    Q_OBJECT

private slots:
    void findsAndChecks_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QSize>("besideSize");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("loaded");
        const QSize twice(200, 60);
        QTest::newRow("a drawing twice the size") << "Blue"
                                                  << "Blue@2x.png" << twice << true << true;
        QTest::newRow("none") << "Blue"
                              << "" << twice << false << false;
        QTest::newRow("another style's drawing") << "Blue"
                                                 << "Red@2x.png" << twice << false << false;
        QTest::newRow("not exactly twice the size") << "Blue"
                                                    << "Blue@2x.png" << QSize(201, 60) << true << false;
        QTest::newRow("the 1x size again") << "Blue"
                                           << "Blue@2x.png" << QSize(100, 30) << true << false;
        QTest::newRow("a picture from disk has no drawing") << "photo.bmp"
                                                            << "photo.bmp@2x.png" << twice << false << false;
        QTest::newRow("a 2x drawing has none of its own")
            << "Blue@2x.png"
            << "Blue@2x.png@2x.png" << QSize(400, 120) << false << false;
    }

    void findsAndChecks()
    {
        QFETCH(QString, style);
        QFETCH(QString, beside);
        QFETCH(QSize, besideSize);
        QFETCH(bool, found);
        QFETCH(bool, loaded);
        AppFolder app;
        const QString stylePath = app.addStyle("Set", style, AppFolder::solid(100, 30, Qt::red));
        if (!beside.isEmpty()) {
            app.addStyle("Set", beside, AppFolder::solid(besideSize.width(), besideSize.height(), Qt::blue));
        }

        const QString path = library::findDoubleSizeDrawing(stylePath);
        QCOMPARE(path, found ? app.templateRoot() + "/Set/" + beside : QString());
        picture::PictureLoader loader;
        const QImage image = library::loadDoubleSizeDrawing(stylePath, QSize(100, 30), loader);
        QCOMPARE(!image.isNull(), loaded);
        if (loaded) {
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
        }
    }

    void refusesWhatIsNoPicture()
    {
        AppFolder app;
        const QString stylePath = app.addStyle("Set", "Blue", AppFolder::solid(100, 30, Qt::red));
        QVERIFY(QDir().mkpath(library::doubleSizeDrawingPath(stylePath)));
        QCOMPARE(library::findDoubleSizeDrawing(stylePath), QString());

        const QString otherStyle = app.addStyle("Set", "Red", AppFolder::solid(100, 30, Qt::red));
        app.addFile("Template/Set/Red@2x.png", "not a picture at all");
        QVERIFY(!library::findDoubleSizeDrawing(otherStyle).isEmpty());
        picture::PictureLoader loader;
        QVERIFY(library::loadDoubleSizeDrawing(otherStyle, QSize(100, 30), loader).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_DoubleSizeDrawing)
#include "tst_DoubleSizeDrawing.moc"
