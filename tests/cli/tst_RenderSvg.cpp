// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render writing SVG: one button in its states, a batch, standard
// output and a web set, metafile backgrounds, and the options that go with
// SVG refused where they make no sense.

#include "RenderProgram.h"
#include "tests/support/BitmapFont.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using clitest::runRender;

namespace {

// The root's size and the title of a well-formed SVG, and whether it holds
// text elements; an empty size for anything else.
struct SvgFacts
{
    QSize size;
    QString title;
    bool hasText = false;
    // The size each embedded picture is drawn at.
    QList<QSize> pictures;
    int paths = 0;
    // Every solid fill, as "#rrggbb".
    QStringList fills;
};

SvgFacts factsOf(const QByteArray& svg)
{
    SvgFacts facts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (const auto fill = reader.attributes().value(QLatin1String("fill")); fill.startsWith(u'#')) {
            facts.fills.append(fill.toString());
        }
        if (reader.name() == QLatin1String("svg")) {
            facts.size = QSize(reader.attributes().value(QLatin1String("width")).toInt(),
                               reader.attributes().value(QLatin1String("height")).toInt());
        } else if (reader.name() == QLatin1String("title")) {
            facts.title = reader.readElementText();
        } else if (reader.name() == QLatin1String("text")) {
            facts.hasText = true;
        } else if (reader.name() == QLatin1String("path")) {
            ++facts.paths;
        } else if (reader.name() == QLatin1String("image")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            facts.pictures.append(QSize(attributes.value(QLatin1String("width")).toInt(),
                                        attributes.value(QLatin1String("height")).toInt()));
        }
    }
    return reader.hasError() ? SvgFacts{} : facts;
}

// An EMF of the size given at 96 DPI that draws `count` small squares in
// a row of rows: records the converter turns into as many shapes.
QByteArray emfOfSquares(const QSize& pixels, int count)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 createBrush = 39, selectObject = 37, rectangle = 43, endOfFile = 14;
    out << createBrush << quint32(24) << quint32(1) << quint32(0) << quint32(0x00C08040) << quint32(0);
    out << selectObject << quint32(12) << quint32(1);
    for (int i = 0; i < count; ++i) {
        const qint32 x = i % (pixels.width() - 2), y = (i / (pixels.width() - 2)) % (pixels.height() - 2);
        out << rectangle << quint32(24) << x << y << x + 2 << y + 2;
    }
    out << endOfFile << quint32(20) << quint32(0) << quint32(16) << quint32(20);
    // The frame in 0.01 mm, both edges counted; a reference device of 96 DPI.
    const auto frame = [](int side) { return qint32(side * 2540 / 96) - 1; };
    QByteArray header;
    QDataStream h(&header, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    h << quint32(1) << quint32(88) << qint32(0) << qint32(0) << qint32(pixels.width() - 1)
      << qint32(pixels.height() - 1) << qint32(0) << qint32(0) << frame(pixels.width())
      << frame(pixels.height()) << quint32(0x464D4520) << quint32(0x10000) << quint32(88 + body.size())
      << quint32(count + 3) << quint16(1) << quint16(0) << quint32(0) << quint32(0) << quint32(0)
      << qint32(960) << qint32(960) << qint32(254) << qint32(254);
    return header + body;
}

SvgFacts factsOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? factsOf(file.readAll()) : SvgFacts{};
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

const QStringList flatMidnight{"--set", "Flat Modern", "--style", "Midnight", "--color", "white"};

} // namespace

class tst_RenderSvg : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.emplace().isValid()); }

    void oneButtonInEveryState()
    {
        const auto run = runRender(flatMidnight + QStringList{"--line", "Home", "-o", "home.SVG", "--states",
                                                              "normal,hover,pressed,disabled"},
                                   m_folder->path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(filesIn(m_folder->path()),
                 (QStringList{"home-disabled.SVG", "home-hover.SVG", "home-pressed.SVG", "home.SVG"}));
        QStringList contents;
        for (const QString& name : filesIn(m_folder->path())) {
            const SvgFacts facts = factsOfFile(m_folder->filePath(name));
            QCOMPARE(facts.size, QSize(120, 34));
            QCOMPARE(facts.title, QStringLiteral("Home"));
            QVERIFY(facts.hasText);
            QFile file(m_folder->filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            contents.append(QString::fromUtf8(file.readAll()));
        }
        contents.removeDuplicates();
        QCOMPARE(contents.size(), 4); // each state its own look
    }

    void aBatchAndStandardOutputWithOutlines()
    {
        QFile csv(m_folder->filePath("menu.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("name,line1\nhome,Home\nshop,Our Shop\n");
        csv.close();
        auto run = runRender(flatMidnight + QStringList{"--batch", "menu.csv", "--format", "svg", "--out-dir",
                                                        "out", "--caption-outlines"},
                             m_folder->path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(filesIn(m_folder->filePath("out")), (QStringList{"home.svg", "shop.svg"}));
        const SvgFacts shop = factsOfFile(m_folder->filePath("out/shop.svg"));
        QCOMPARE(shop.title, QStringLiteral("Our Shop"));
        QVERIFY(!shop.hasText);

        run = runRender(flatMidnight +
                            QStringList{"--line", "Go", "--format", "svg", "--states", "pressed", "-o", "-"},
                        m_folder->path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(factsOf(run.out).title, QStringLiteral("Go"));
        QVERIFY(run.out.contains("translate(1 1)")); // the pressed caption
    }

    // The same rows give the same bytes however many threads draw them, and
    // as each button written alone: what a thread drew before (other rows,
    // their contrast checks) does not move a caption's outlines.
    void outlinesAreTheSameAtAnyJobs()
    {
        QFile csv(m_folder->filePath("rows.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("name,line1\n");
        for (int row = 0; row < 24; ++row) {
            csv.write(QStringLiteral("b%1,Hello World %1\n").arg(row).toUtf8());
        }
        csv.close();
        const auto batch = [&](const char* jobs) {
            const QString out = QStringLiteral("jobs") + QLatin1String(jobs);
            const auto run = runRender({"--batch", "rows.csv", "--format", "svg", "--caption-outlines",
                                        "--jobs", jobs, "--out-dir", out},
                                       m_folder->path());
            return run.exitCode == 0 ? out : QString();
        };
        const QString one = batch("1");
        const QString three = batch("3");
        QVERIFY(!one.isEmpty() && !three.isEmpty());
        const auto bytes = [&](const QString& path) {
            QFile file(m_folder->filePath(path));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(filesIn(m_folder->filePath(one)).size(), 24);
        for (const QString& name : filesIn(m_folder->filePath(one))) {
            QVERIFY2(bytes(one + '/' + name) == bytes(three + '/' + name), qPrintable(name));
        }
        const auto alone = runRender({"--line", "Hello World 17", "--caption-outlines", "-o", "alone.svg"},
                                     m_folder->path());
        QCOMPARE(alone.exitCode, 0);
        QVERIFY(!bytes("alone.svg").isEmpty());
        QCOMPARE(bytes("alone.svg"), bytes(one + "/b17.svg"));
    }

    // The set's style sheet names one SVG a state, without 2x files.
    void aWebSetOfSvgs()
    {
        const auto run = runRender(flatMidnight + QStringList{"--line", "Home", "--web", "site", "--svg"},
                                   m_folder->path());
        QCOMPARE(run.exitCode, 0);
        const QString site = m_folder->filePath("site");
        QCOMPARE(filesIn(site), (QStringList{"Home-disabled.svg", "Home-hover.svg", "Home-pressed.svg",
                                             "Home.svg", "buttons.css", "buttons.html"}));
        QFile css(QDir(site).filePath("buttons.css"));
        QVERIFY(css.open(QIODevice::ReadOnly));
        const QByteArray sheet = css.readAll();
        for (const char* name : {"Home.svg", "Home-hover.svg", "Home-pressed.svg", "Home-disabled.svg"}) {
            QVERIFY2(sheet.contains(QByteArray("url(\"") + name + "\")"), name);
        }
        QVERIFY(!sheet.contains("image-set") && !sheet.contains(".png"));
        QCOMPARE(factsOfFile(QDir(site).filePath("Home.svg")).size, QSize(120, 34));
    }

    // A metafile drawn by the helper is embedded at its own size; one larger
    // than a background may be is refused before anything is written.
    void metafileBackgrounds_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("fits");
        QTest::newRow("EMF") << "emf/test-007.emf" << true;
        QTest::newRow("another EMF") << "emf/test-012.emf" << true;
        QTest::newRow("WMF") << "wmf/formula1.wmf" << true;
        QTest::newRow("EMF too large") << "emf/test-000.emf" << false;
        QTest::newRow("WMF too large") << "wmf/ant.wmf" << false;
    }

    // A metafile's drawing goes in as shapes, no picture embedded; in the
    // disabled state they are shaded as the pixels are, to grey. (Where the
    // drawing does not come out sound, tst_ButtonSvg shows the pixels go in.)
    void metafileBackgrounds()
    {
        QFETCH(QString, picture);
        QFETCH(bool, fits);
        // The size the program itself gives the picture.
        const auto info = runRender({"info", clitest::testPicture(picture)}, m_folder->path());
        const QRegularExpressionMatch measured =
            QRegularExpression(QStringLiteral(": (\\d+) x (\\d+) pixels")).match(QString::fromUtf8(info.out));
        QVERIFY2(measured.hasMatch(), info.out.constData());
        const QSize size(measured.captured(1).toInt(), measured.captured(2).toInt());
        const auto run = runRender({"--background", clitest::testPicture(picture), "--line", "Go", "-o",
                                    "bg.svg", "--states", "normal,disabled"},
                                   m_folder->path());
        if (!fits) {
            QCOMPARE(run.exitCode, 1);
            const QString expected = QStringLiteral("That picture is too large! (%1 x %2 pixels")
                                         .arg(size.width())
                                         .arg(size.height());
            QVERIFY2(run.errorLines().value(0).contains(expected), qPrintable(run.errorLines().value(0)));
            QVERIFY(QDir(m_folder->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            return;
        }
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(filesIn(m_folder->path()), (QStringList{"bg-disabled.svg", "bg.svg"}));
        QHash<QString, QStringList> fills;
        for (const QString& name : filesIn(m_folder->path())) {
            const SvgFacts facts = factsOfFile(m_folder->filePath(name));
            QCOMPARE(facts.size, size);
            QCOMPARE(facts.title, QStringLiteral("Go"));
            QVERIFY2(facts.pictures.isEmpty(), qPrintable(name));
            QVERIFY2(facts.paths > 10, qPrintable(name));
            fills.insert(name, facts.fills);
        }
        // Shaded as the pixels are: to grey, and lighter.
        for (const QString& fill : fills.value("bg-disabled.svg")) {
            const QColor colour(fill);
            QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue(), qPrintable(fill));
        }
        QVERIFY(fills.value("bg-disabled.svg") != fills.value("bg.svg"));
    }

    // A metafile whose drawing is beyond what an SVG button takes: as a
    // bitmap it is written, as SVG refused with the sizes, and no file left.
    void aMetafileDrawingTooLargeIsRefused()
    {
        const QString picture = m_folder->filePath("many.emf");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(emfOfSquares(QSize(60, 40), 30000)) > 0);
        file.close();
        const QStringList design{"--background", picture, "--line", "Go"};
        const auto asBitmap = runRender(design + QStringList{"-o", "go.png"}, m_folder->path());
        QCOMPARE(asBitmap.exitCode, 0);
        QCOMPARE(QImage(m_folder->filePath("go.png")).size(), QSize(60, 40));
        QVERIFY(QFile::remove(m_folder->filePath("go.png")));

        const auto asSvg = runRender(design + QStringList{"-o", "go.svg"}, m_folder->path());
        QCOMPARE(asSvg.exitCode, 1);
        const QRegularExpression expected(QStringLiteral(
            "^quorvelle-render: go.svg: the background picture's drawing is too large for SVG \\((\\d+) KB "
            "of shapes; at most 1024 KB\\)$"));
        const QRegularExpressionMatch said = expected.match(asSvg.errorLines().value(0));
        QVERIFY2(said.hasMatch(), qPrintable(asSvg.errorLines().value(0)));
        QVERIFY(said.captured(1).toInt() > 1024);
        QCOMPARE(filesIn(m_folder->path()), QStringList{"many.emf"});
    }

    // A caption in a font that has bitmaps only: as text it is written, as
    // outlines it is refused with the font's name, and no file is left. The
    // program sees that font alone, through a font configuration of the
    // test's own.
    void aFontWithoutOutlinesIsRefusedAsPaths()
    {
        const QTemporaryDir fonts;
        QVERIFY(QDir(fonts.path()).mkpath("fonts") && QDir(fonts.path()).mkpath("cache"));
        QFile font(fonts.filePath("fonts/bitmap.bdf"));
        QVERIFY(font.open(QIODevice::WriteOnly) && font.write(testsupport::bitmapFont()) > 0);
        font.close();
        QFile configuration(fonts.filePath("fonts.conf"));
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.filePath("fonts").toUtf8() +
                            "</dir><cachedir>" + fonts.filePath("cache").toUtf8() +
                            "</cachedir></fontconfig>\n");
        configuration.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FONTCONFIG_FILE", configuration.fileName());
        const QStringList caption{"--line", "Go", "--font", testsupport::bitmapFontFamily};

        const auto asText = runRender(caption + QStringList{"-o", "text.svg"}, m_folder->path(), environment);
        QCOMPARE(asText.exitCode, 0);
        QVERIFY(factsOfFile(m_folder->filePath("text.svg")).hasText);
        QVERIFY(QFile::remove(m_folder->filePath("text.svg")));

        const auto asPaths = runRender(caption + QStringList{"-o", "paths.svg", "--caption-outlines"},
                                       m_folder->path(), environment);
        QCOMPARE(asPaths.exitCode, 1);
        QCOMPARE(asPaths.errorLines(),
                 QStringList{QStringLiteral("quorvelle-render: paths.svg: the font \"%1\" has no outlines to "
                                            "write the caption as paths")
                                 .arg(testsupport::bitmapFontFamily)});
        QVERIFY(filesIn(m_folder->path()).isEmpty());
    }

    void optionsThatDoNotGoWithSvg_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("scale") << QStringList{"-o", "a.svg", "--scale", "1,2"}
                               << "an SVG file is sharp at every scale: --scale is for bitmaps";
        QTest::newRow("outlines for a bitmap")
            << QStringList{"-o", "a.png", "--caption-outlines"}
            << "--caption-outlines is for SVG files: -o FILE.svg, --format svg, or --web DIR --svg";
        QTest::newRow("svg without web")
            << QStringList{"-o", "a.svg", "--svg"}
            << "--svg makes the pictures of a --web set SVG files; give --web too (-o FILE.svg or "
               "--format svg writes SVG otherwise)";
    }

    void optionsThatDoNotGoWithSvg()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const auto run = runRender(arguments, m_folder->path());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.errorLines().value(0), QStringLiteral("quorvelle-render: ") + reason);
        QVERIFY(filesIn(m_folder->path()).isEmpty());
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(tst_RenderSvg)
#include "tst_RenderSvg.moc"
