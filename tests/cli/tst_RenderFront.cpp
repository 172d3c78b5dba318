// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render answers "info" on a WMF itself, without Qt, and hands
// everything else to the full program: whichever answers, the user sees the
// same lines, on the same streams, with the same exit status.

#include "RenderProgram.h"
#include "tests/support/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using clitest::fullRenderProgram;
using clitest::renderProgram;
using clitest::runProgram;
using clitest::testPicture;

namespace {

void compareWithFullProgram(const QStringList& arguments, const QString& folder)
{
    const clitest::RenderRun front = runProgram(renderProgram(), arguments, folder);
    const clitest::RenderRun full = runProgram(fullRenderProgram(), arguments, folder);
    QVERIFY2(front.exitCode >= 0, "quorvelle-render did not end normally");
    QCOMPARE(front.exitCode, full.exitCode);
    QCOMPARE(front.out, full.out);
    QCOMPARE(front.err, full.err);
}

} // namespace

class tst_RenderFront : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheFullProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Every WMF the tests have, good, damaged, and those that once ended
        // the helper; and what the front program only hands on.
        const QDir pictures(qEnvironmentVariable("QUORVELLE_TESTDATA"));
        const QDir regressions(QStringLiteral(QUORVELLE_REGRESSIONS));
        QStringList files;
        for (const QString& folder : {QStringLiteral("wmf"), QStringLiteral("wmf/bad")}) {
            for (const QString& name : QDir(pictures.filePath(folder)).entryList({"*.wmf"}, QDir::Files)) {
                files.append(pictures.filePath(folder + QLatin1Char('/') + name));
            }
        }
        for (const QString& name : regressions.entryList({"*.wmf"}, QDir::Files)) {
            files.append(regressions.filePath(name));
        }
        QVERIFY(files.size() > 12);
        for (const QString& file : std::as_const(files)) {
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << QStringList{"info", file};
        }
        QTest::newRow("EMF") << QStringList{"info", testPicture("emf/drawing.emf")};
        QTest::newRow("BMP") << QStringList{"info", testPicture("bmp/pal8.bmp")};
        QTest::newRow("no such file") << QStringList{"info", testPicture("wmf/none.wmf")};
        QTest::newRow("a folder") << QStringList{"info", testPicture("wmf")};
        QTest::newRow("two files") << QStringList{"info", testPicture("wmf/ant.wmf"),
                                                  testPicture("wmf/ant.wmf")};
        QTest::newRow("version") << QStringList{"--version"};
        QTest::newRow("help") << QStringList{"--help"};
    }

    void answersAsTheFullProgram()
    {
        QFETCH(QStringList, arguments);
        const QTemporaryDir folder;
        compareWithFullProgram(arguments, folder.path());
    }

    // Names the front program answers for and names it hands on.
    void namesOfTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("relative") << "ant.wmf";
        QTest::newRow("in a folder") << "sub/ant.wmf";
        QTest::newRow("through a link") << "link.wmf";
        QTest::newRow("not ASCII") << QString::fromUtf8("\xc3\xa4rger.wmf");
        QTest::newRow("a control character") << "tab\there.wmf";
        QTest::newRow("like an option") << "-ant.wmf";
        QTest::newRow("empty file") << "empty.wmf";
        QTest::newRow("only its header") << "header.wmf";
    }

    void namesOfTheFile()
    {
        QFETCH(QString, name);
        const QTemporaryDir folder;
        const QByteArray wmf = testsupport::contents(testPicture("wmf/ant.wmf"));
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        for (const QString& copy :
             {QStringLiteral("ant.wmf"), QStringLiteral("sub/ant.wmf"), QString::fromUtf8("\xc3\xa4rger.wmf"),
              QStringLiteral("tab\there.wmf"), QStringLiteral("-ant.wmf")}) {
            QVERIFY(testsupport::writeFile(folder.filePath(copy), wmf));
        }
        QVERIFY(QFile::link("sub/ant.wmf", folder.filePath("link.wmf")));
        QVERIFY(testsupport::writeFile(folder.filePath("empty.wmf"), {}));
        QVERIFY(testsupport::writeFile(folder.filePath("header.wmf"), wmf.left(40)));
        compareWithFullProgram({"info", name}, folder.path());
    }

    // Without its helper the full program refuses every metafile; the front
    // program must not answer in its place.
    void withoutTheHelperTheFullProgramSays()
    {
        const QTemporaryDir app;
        QVERIFY(clitest::copyRenderPrograms(app.path()));
        const QTemporaryDir folder;
        const QString file = testPicture("wmf/ant.wmf");
        const clitest::RenderRun run =
            runProgram(app.filePath("quorvelle-render"), {"info", file}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.errorLines(),
                 QStringList{"quorvelle-render: " + file + ": The metafile helper is missing"});
    }
};

QTEST_GUILESS_MAIN(tst_RenderFront)
#include "tst_RenderFront.moc"
