// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RenderProgram.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ImageCheck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using clitest::runRender;

namespace {

QString text(const QString& path)
{
    return QString::fromUtf8(testsupport::contents(path));
}

} // namespace

// quorvelle-render --web: how the command line reaches the web set. What the
// set holds, and that a browser shows it, is tested in tests/web.
class tst_RenderWeb : public QObject
{
    Q_OBJECT

private slots:
    void webSetTakesNoOtherOutputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("states") << QStringList{"--states", "hover"};
        QTest::newRow("scale") << QStringList{"--scale", "2"};
        QTest::newRow("output") << QStringList{"-o", "home.png"};
        QTest::newRow("format") << QStringList{"--batch", "b.csv", "--format", "jpg"};
        QTest::newRow("out-dir") << QStringList{"--batch", "b.csv", "--out-dir", "."};
    }

    void webSetTakesNoOtherOutputs()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const auto run = runRender(arguments + QStringList{"--web", "."}, folder.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errorLines().join(' ').contains("--web"), run.err.constData());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    void missingFolderIsNamed()
    {
        QTemporaryDir folder;
        const auto run = runRender({"--web", "nowhere"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines(), QStringList{"quorvelle-render: nowhere: target folder not found"});
    }

    // The one button of the options is named after its first line, and its
    // pictures are, pixel for pixel, the files -o writes for its states and
    // scales.
    void singleButtonIsTheSameButtonNamedByItsFirstLine()
    {
        QTemporaryDir folder;
        const QStringList design{"--set",    "Glass",  "--style", "Red",     "--line",
                                 "Über uns", "--line", "jetzt",   "--color", "white"};
        QVERIFY(QDir(folder.path()).mkdir("site"));
        QCOMPARE(runRender(design + QStringList{"--web", "site"}, folder.path()).exitCode, 0);
        QCOMPARE(runRender(design + QStringList{"--states", "normal,hover,pressed,disabled", "--scale", "1,2",
                                                "-o", "ref.png"},
                           folder.path())
                     .exitCode,
                 0);
        for (const QString suffix :
             {"", "@2x", "-hover", "-hover@2x", "-pressed", "-pressed@2x", "-disabled", "-disabled@2x"}) {
            const QImage web(folder.filePath("site/Über uns" + suffix + ".png"));
            const QImage reference(folder.filePath("ref" + suffix + ".png"));
            QVERIFY2(!web.isNull(), qPrintable(suffix));
            // The converter tags its PNG as sRGB; the pixels are what count.
            QCOMPARE(testsupport::largestChannelDifference(web, reference), 0);
        }
        QVERIFY(text(folder.filePath("site/buttons.html")).contains("<span>Über uns jetzt</span>"));
    }

    // A row that cannot be a button is named by its line; the set is made of
    // the others, and the exit status says that something was left out.
    void refusedRowIsLeftOutOfTheSet()
    {
        QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "name,line1,style\n"
                                                                    "home,Home,Blue\n"
                                                                    "about,About,Amber\n"
                                                                    "contact,Contact,Blue\n"));
        const auto run = runRender({"--batch", "menu.csv", "--set", "Glass", "--web", "."}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().startsWith("quorvelle-render: menu.csv:3: "), run.err.constData());
        const QString css = text(folder.filePath("buttons.css"));
        QVERIFY(css.contains(".home {") && css.contains(".contact {"));
        QVERIFY(!css.contains("about"));
        QVERIFY(QFile::exists(folder.filePath("contact-disabled@2x.png")));
        QVERIFY(!QFile::exists(folder.filePath("about.png")));
    }

    // Names that a web page cannot tell apart refuse the whole set.
    void namesThatWouldShareFilesWriteNothing()
    {
        QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "Home,Home\nhome,Start\n"));
        const auto run = runRender({"--batch", "menu.csv", "--web", "."}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.errorLines(),
            QStringList{"quorvelle-render: home: its pictures would have the same names as those of 'Home'"});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"menu.csv"});
    }
};

QTEST_APPLESS_MAIN(tst_RenderWeb)
#include "tst_RenderWeb.moc"
