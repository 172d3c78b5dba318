// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render writing SVG: one button in its states, a batch, standard
// output and a web set, metafile backgrounds, and the options that go with
// SVG refused where they make no sense.

#include "RenderProgram.h"

#include <QDir>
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
    // The size each embedded picture is drawn at, and whether all are PNG data.
    QList<QSize> pictures;
    bool picturesArePng = true;
};

SvgFacts factsOf(const QByteArray& svg)
{
    SvgFacts facts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("svg")) {
            facts.size = QSize(reader.attributes().value(QLatin1String("width")).toInt(),
                               reader.attributes().value(QLatin1String("height")).toInt());
        } else if (reader.name() == QLatin1String("title")) {
            facts.title = reader.readElementText();
        } else if (reader.name() == QLatin1String("text")) {
            facts.hasText = true;
        } else if (reader.name() == QLatin1String("image")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            facts.pictures.append(QSize(attributes.value(QLatin1String("width")).toInt(),
                                        attributes.value(QLatin1String("height")).toInt()));
            facts.picturesArePng =
                facts.picturesArePng &&
                attributes.value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href"))
                    .startsWith(QLatin1String("data:image/png;base64,"));
        }
    }
    return reader.hasError() ? SvgFacts{} : facts;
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
        QTest::newRow("WMF") << "wmf/formula1.wmf" << true;
        QTest::newRow("EMF too large") << "emf/test-000.emf" << false;
        QTest::newRow("WMF too large") << "wmf/ant.wmf" << false;
    }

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
        for (const QString& name : filesIn(m_folder->path())) {
            const SvgFacts facts = factsOfFile(m_folder->filePath(name));
            QCOMPARE(facts.size, size);
            QCOMPARE(facts.title, QStringLiteral("Go"));
            QCOMPARE(facts.pictures, QList<QSize>{size});
            QVERIFY(facts.picturesArePng);
        }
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
