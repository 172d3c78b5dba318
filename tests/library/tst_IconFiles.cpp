// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Caption icons from files and names: an outside SVG file goes through the
// SVG helper, which refuses what would crash, stall or swell the program,
// and gives back a plain drawing that looks as the file does; other files
// go through the picture loader, with its limits and words.

#include "library/IconFiles.h"
#include "picture/SvgHelper.h"
#include "render/CaptionIcon.h"
#include "tests/support/ImageCheck.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(QUORVELLE_ICONS "/") + QLatin1String(name);
}

QString refusalOf(const library::IconOrRefusal& result)
{
    const auto* refusal = std::get_if<library::IconRefusal>(&result);
    return refusal ? refusal->why : QString();
}

} // namespace

class tst_IconFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        // Nesting that a recursive reader would follow to the end of its stack.
        QFile deep(m_scratch.filePath(QStringLiteral("deep-nesting.svg")));
        QVERIFY(deep.open(QIODevice::WriteOnly));
        constexpr int depth = 200000;
        deep.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">");
        deep.write(QByteArray("<g>").repeated(depth));
        deep.write("<rect width=\"4\" height=\"4\"/>");
        deep.write(QByteArray("</g>").repeated(depth));
        deep.write("</svg>");
        deep.close();
        QFile rects(scratch("many-rects.svg"));
        QVERIFY(rects.open(QIODevice::WriteOnly));
        rects.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">");
        rects.write(QByteArray("<rect x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>").repeated(10000));
        rects.write("</svg>");
        rects.close();
        QFile empty(scratch("empty.svg"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QFile page(scratch("page.svg"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><svg></svg></body></html>");
    }

    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal");
        const QString unreadable = QStringLiteral("Not a readable SVG file");
        QTest::newRow("entities that expand a billion times") << fixture("entity-bomb.svg") << unreadable;
        QTest::newRow("cut off") << fixture("truncated.svg") << unreadable;
        QTest::newRow("nested 200000 deep") << scratch("deep-nesting.svg") << unreadable;
        QTest::newRow("a raster picture inside")
            << fixture("embedded-picture.svg")
            << QStringLiteral("The SVG file holds a raster picture, which an icon cannot");
        QTest::newRow("shapes used in shapes, thousands of times")
            << fixture("many-shapes.svg") << QStringLiteral("The SVG drawing is too large for an icon");
        QTest::newRow("ten thousand shapes")
            << scratch("many-rects.svg") << QStringLiteral("The SVG drawing is too large for an icon");
        // The picture loader's own words, as for a background.
        QTest::newRow("empty") << scratch("empty.svg") << QStringLiteral("The file is empty");
        QTest::newRow("a folder") << m_scratch.path() << QStringLiteral("file to open is a directory");
        QTest::newRow("missing") << scratch("missing.svg") << QStringLiteral("No such file or directory");
        QTest::newRow("an HTML page")
            << scratch("page.svg") << QStringLiteral("Not a picture this program reads");
    }

    // Each refused with its reason, in a time that shows no stall.
    void hostileFilesAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        picture::PictureLoader loader;
        QCOMPARE(refusalOf(library::iconFromFile(path, loader)), refusal);
    }

    // Harmless files that a careless reader gets wrong: a cycle of uses
    // (drawn once), and a canvas claimed billions of pixels wide (drawn in
    // the icon's box).
    void oddButSoundFilesAreDrawn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("use elements in a cycle") << fixture("use-cycle.svg");
        QTest::newRow("a canvas of 4e9 pixels") << fixture("huge-canvas.svg");
    }

    void oddButSoundFilesAreDrawn()
    {
        QFETCH(QString, path);
        picture::PictureLoader loader;
        const library::IconOrRefusal result = library::iconFromFile(path, loader);
        QCOMPARE(refusalOf(result), QString());
        const render::CaptionIcon& icon = std::get<render::CaptionIcon>(result);
        QCOMPARE(icon.aspect, 1.0);
        const QImage drawn = render::drawnIcon(icon, QSize(32, 32), Qt::black);
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn.pixelColor(16, 16).alpha() > 0 || drawn.pixelColor(4, 4).alpha() > 0);
    }

    // The helper's plain drawing looks as the file itself, gradient, shape
    // and stroke; the file's name is what the icon is called.
    void theRedrawnSvgLooksAsTheFile()
    {
        picture::PictureLoader loader;
        const library::IconOrRefusal result = library::iconFromFile(fixture("star-gradient.svg"), loader);
        QCOMPARE(refusalOf(result), QString());
        const render::CaptionIcon& icon = std::get<render::CaptionIcon>(result);
        QCOMPARE(icon.source, QStringLiteral("star-gradient.svg"));
        QVERIFY(!icon.symbolic);
        QFile file(fixture("star-gradient.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSvgRenderer original(file.readAll());
        QImage expected(64, 64, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        original.render(&painter, QRectF(expected.rect()));
        painter.end();
        const QImage drawn = render::drawnIcon(icon, QSize(64, 64), Qt::black);
        QVERIFY(testsupport::largestChannelDifference(drawn, expected) <= 8);
    }

    // A raster file is the picture loader's picture, kept at most at the
    // largest size an icon is drawn.
    void rasterFilesComeThroughTheLoader()
    {
        const QString png = scratch("wide.png");
        QImage wide(3000, 1000, QImage::Format_RGB32);
        wide.fill(Qt::darkGreen);
        QVERIFY(wide.save(png));
        picture::PictureLoader loader;
        const library::IconOrRefusal result = library::iconFromFile(png, loader);
        QCOMPARE(refusalOf(result), QString());
        const render::CaptionIcon& icon = std::get<render::CaptionIcon>(result);
        QCOMPARE(icon.aspect, 3.0);
        QCOMPARE(icon.picture.size(), QSize(library::largestIconPicture, library::largestIconPicture / 3));
        QVERIFY(icon.drawings.isEmpty());
    }

    // A helper that stalls or crashes is stopped, and the file refused.
    void aFailingHelperIsARefusal_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("stalls") << QStringLiteral("exec sleep 600")
                                << QStringLiteral("The SVG file takes too long to draw");
        QTest::newRow("crashes") << QStringLiteral("kill -SEGV $$")
                                 << QStringLiteral("The SVG file could not be drawn");
        QTest::newRow("stopped by its time limit")
            << QStringLiteral("kill -ALRM $$") << QStringLiteral("The SVG file takes too long to draw");
        QTest::newRow("answers too much") << QStringLiteral("exec head -c 600000 /dev/zero")
                                          << QStringLiteral("The SVG drawing is too large for an icon");
    }

    void aFailingHelperIsARefusal()
    {
        QFETCH(QString, script);
        QFETCH(QString, refusal);
        const QString program = scratch("helper.sh");
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const picture::RedrawnSvg redrawn = picture::redrawnSvg("<svg/>", program);
        QVERIFY(!redrawn.ok());
        QCOMPARE(redrawn.error, refusal);
    }

    // A name of the theme is its icon; a text with a slash, or a name the
    // theme lacks, a file.
    void namesAndFiles()
    {
        library::IconTheme theme;
        picture::PictureLoader loader;
        const library::IconOrRefusal named = library::iconNamed(QStringLiteral("go-next"), theme, loader);
        QCOMPARE(refusalOf(named), QString());
        QCOMPARE(std::get<render::CaptionIcon>(named).source, QStringLiteral("go-next"));
        QCOMPARE(refusalOf(library::iconNamed(QStringLiteral("no-such-icon"), theme, loader)),
                 QStringLiteral("no icon of that name in the theme 'breeze', and no such file"));
        QCOMPARE(refusalOf(library::iconNamed(fixture("truncated.svg"), theme, loader)),
                 QStringLiteral("Not a readable SVG file"));
        const library::IconTheme missing(QString{});
        QCOMPARE(refusalOf(library::iconNamed(QStringLiteral("go-next"), missing, loader)),
                 QStringLiteral("no such file, and the icon theme 'breeze' is not installed"));
    }

private:
    QString scratch(const char* name) const { return m_scratch.filePath(QLatin1String(name)); }

    QTemporaryDir m_scratch;
};

QTEST_MAIN(tst_IconFiles)
#include "tst_IconFiles.moc"
