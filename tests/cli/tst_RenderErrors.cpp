// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RenderProgram.h"
#include "tests/support/FileCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using clitest::runRender;
using clitest::testPicture;

namespace {

const QByteArray oldContent = "the file that was there before";

// Every file in the folder, names and contents.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        files.insert(name, testsupport::contents(folder + QLatin1Char('/') + name));
    }
    return files;
}

} // namespace

class tst_RenderErrors : public QObject
{
    Q_OBJECT

private slots:
    // Each refusal: its exit status, one line on standard error naming the
    // file and the reason, and the target left as it was.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named"); // the file (or word) the line names
        QTest::addColumn<QString>("reason");

        const QString target = QStringLiteral("old.png");
        QTest::newRow("missing style")
            << QStringList{"--set", "Glass", "--style", "Amber", "-o", target} << 1 << "Template/Glass/Amber"
            << "no such style";
        QTest::newRow("unknown set") << QStringList{"--set", "Marble", "-o", target} << 1 << "Template/Marble"
                                     << "no such button set";
        QTest::newRow("unreadable background")
            << QStringList{"--background", testPicture("bmp/bad/badbitcount.bmp"), "-o", target} << 1
            << "badbitcount.bmp"
            << "";
        QTest::newRow("missing background")
            << QStringList{"--background", "nowhere.bmp", "-o", target} << 1 << "nowhere.bmp"
            << "";
        QTest::newRow("background too large")
            << QStringList{"--background", testPicture("bmp/pal8.bmp"), "-o", target} << 1 << "pal8.bmp"
            << "That picture is too large! (127 x 64 pixels";
        QTest::newRow("bad colour") << QStringList{"--color", "#12345", "-o", target} << 2 << "#12345"
                                    << "bad color";
        QTest::newRow("colour with alpha")
            << QStringList{"--color", "#80ff0000", "-o", target} << 2 << "#80ff0000"
            << "bad color";
        QTest::newRow("four lines") << QStringList{"--line", "a",      "--line", "b",  "--line",
                                                   "c",      "--line", "d",      "-o", target}
                                    << 2 << "--line"
                                    << "at most three";
        QTest::newRow("unknown extension") << QStringList{"-o", "old.jpeg"} << 2 << "old.jpeg"
                                           << "That file format is not supported!";
        QTest::newRow("no extension") << QStringList{"-o", "old"} << 2 << "old"
                                      << "not supported";
        QTest::newRow("bad alignment") << QStringList{"--align", "middle", "-o", target} << 2 << "middle"
                                       << "left, center or right";
        QTest::newRow("bad size") << QStringList{"--size", "0", "-o", target} << 2 << "size"
                                  << "points";
        QTest::newRow("button too narrow") << QStringList{"--size", "7x40", "-o", target} << 2 << "7x40"
                                           << "pixels from 8 to 2000";
        QTest::newRow("button too tall") << QStringList{"--size", "300x2001", "-o", target} << 2 << "300x2001"
                                         << "WIDTHxHEIGHT";
        QTest::newRow("button size half given") << QStringList{"--size", "300x", "-o", target} << 2 << "300x"
                                                << "WIDTHxHEIGHT";
        QTest::newRow("tint not a colour")
            << QStringList{"--tint", "brandblue1", "-o", target} << 2 << "brandblue1"
            << "bad tint";
        QTest::newRow("fit not a mode") << QStringList{"--fit", "stretch", "-o", target} << 2 << "stretch"
                                        << "none, grow or shrink";
        QTest::newRow("tint on a picture")
            << QStringList{"--background", testPicture("ico/python.ico"), "--tint", "red", "-o", target} << 2
            << "--background"
            << "--tint";
        QTest::newRow("size on a picture")
            << QStringList{"--background", testPicture("ico/python.ico"), "--size", "100x30", "-o", target}
            << 2 << "--background"
            << "own size";
        QTest::newRow("grow on a picture")
            << QStringList{"--background", testPicture("ico/python.ico"), "--fit", "grow", "-o", target} << 2
            << "--background"
            << "--fit grow";
        QTest::newRow("same size of one button")
            << QStringList{"--same-size", "-o", target} << 2 << "--same-size"
            << "--batch";
        QTest::newRow("bad state") << QStringList{"--states", "normal,active", "-o", target} << 2
                                   << "normal,active"
                                   << "--states";
        QTest::newRow("scale 4") << QStringList{"--scale", "4", "-o", target} << 2 << "--scale"
                                 << "1, 2 or 3";
        QTest::newRow("unknown option") << QStringList{"--colour", "red", "-o", target} << 2 << "--colour"
                                        << "unknown option";
        QTest::newRow("value missing") << QStringList{"-o", target, "--line"} << 2 << "--line"
                                       << "needs a value";
        QTest::newRow("background and set")
            << QStringList{"--background", testPicture("ico/python.ico"), "--set", "Glass", "-o", target} << 2
            << "--background"
            << "--set";
        QTest::newRow("no output") << QStringList{"--line", "Home"} << 2 << "-o"
                                   << "no output";
        const auto iconFile = [](const char* name) {
            return QStringLiteral(QUORVELLE_ICONS "/") + QLatin1String(name);
        };
        QTest::newRow("unknown icon name")
            << QStringList{"--icon", "document-sav", "-o", target} << 1 << "document-sav"
            << "no icon of that name in the theme 'breeze', and no such file";
        QTest::newRow("missing icon file")
            << QStringList{"--icon", "icons/save.svg", "-o", target} << 1 << "icons/save.svg"
            << "No such file or directory";
        QTest::newRow("unreadable icon picture")
            << QStringList{"--icon", testPicture("bmp/bad/badbitcount.bmp"), "-o", target} << 1
            << "badbitcount.bmp"
            << "";
        QTest::newRow("hostile SVG icon")
            << QStringList{"--icon", iconFile("entity-bomb.svg"), "-o", target} << 1 << "entity-bomb.svg"
            << "Not a readable SVG file";
        QTest::newRow("huge SVG icon")
            << QStringList{"--icon", iconFile("many-shapes.svg"), "-o", target} << 1 << "many-shapes.svg"
            << "That picture is too large! (The SVG drawing is too large for an icon)";
        QTest::newRow("SVG icon holding a picture")
            << QStringList{"--icon", iconFile("embedded-picture.svg"), "-o", target} << 1
            << "embedded-picture.svg"
            << "holds a raster picture";
        QTest::newRow("bad icon position")
            << QStringList{"--icon", "go-next", "--icon-position", "below", "-o", target} << 2 << "below"
            << "before, after or above";
        QTest::newRow("icon too small")
            << QStringList{"--icon", "go-next", "--icon-size", "3", "-o", target} << 2 << "icon-size"
            << "pixels from 4 to 256";
        QTest::newRow("icon size not a number")
            << QStringList{"--icon", "go-next", "--icon-size", "big", "-o", target} << 2 << "big"
            << "pixels from 4 to 256";
        QTest::newRow("stray argument") << QStringList{"Home", "-o", target} << 2 << "Home"
                                        << "unexpected";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        QFETCH(QString, reason);

        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("old.png"), oldContent));
        const auto run = runRender(arguments, folder.path());
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        const QStringList lines = run.errorLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("quorvelle-render: "), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(named), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
        // Nothing written, the old target as it was, no temporary left.
        QCOMPARE(folderContents(folder.path()), (QMap<QString, QByteArray>{{"old.png", oldContent}}));
    }

    void backgroundLimitIsTheWizards_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("292 x 62 fits") << QSize(292, 62) << 0;
        QTest::newRow("293 wide") << QSize(293, 62) << 1;
        QTest::newRow("63 high") << QSize(292, 63) << 1;
    }

    void backgroundLimitIsTheWizards()
    {
        QFETCH(QSize, size);
        QFETCH(int, exitCode);
        const QTemporaryDir folder;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(folder.filePath("picture.bmp"), "BMP"));
        const auto run = runRender({"--background", "picture.bmp", "-o", "b.png"}, folder.path());
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QFileInfo::exists(folder.filePath("b.png")), exitCode == 0);
    }

    // A picture beyond what the loader reads at all is too large, as in the
    // wizard, not unreadable.
    // A pipe would hold the run in its opening until someone writes, with
    // the signals that would end it held back; a device may never end: each
    // is refused unread, as a background, a batch row's, or to describe.
    void specialFilesAreNotOpened_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("use"); // background, batch or info
        QTest::newRow("a pipe as the background") << "pipe.bmp"
                                                  << "background";
        QTest::newRow("a pipe as a row's background") << "pipe.bmp"
                                                      << "batch";
        QTest::newRow("a pipe to describe") << "pipe.bmp"
                                            << "info";
        QTest::newRow("a device as the background") << "/dev/zero"
                                                    << "background";
        QTest::newRow("a device to describe") << "/dev/zero"
                                              << "info";
    }

    void specialFilesAreNotOpened()
    {
        QFETCH(QString, file);
        QFETCH(QString, use);
        const QTemporaryDir folder;
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("pipe.bmp")).constData(), 0600), 0);
        QVERIFY(testsupport::writeFile(folder.filePath("rows.csv"),
                                       "name,line1,background\nhome,Home," + file.toUtf8() + "\n"));
        const QStringList arguments = use == "batch"  ? QStringList{"--batch", "rows.csv"}
                                      : use == "info" ? QStringList{"info", file}
                                                      : QStringList{"--background", file, "-o", "home.png"};
        const auto run = runRender(arguments, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().contains(file + ": Not a picture file"),
                 qPrintable(run.errorLines().first()));
        QVERIFY(!QFileInfo::exists(folder.filePath("home.png")));
    }

    void pictureBeyondTheLoadersBounds()
    {
        const QTemporaryDir folder;
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(folder.filePath("huge.bmp"), "BMP"));
        QFile huge(folder.filePath("huge.bmp"));
        QVERIFY(huge.resize(65 * 1024 * 1024)); // sparse: no disk taken
        const auto run = runRender({"--background", "huge.bmp", "-o", "b.png"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().contains("huge.bmp: That picture is too large!"),
                 qPrintable(run.errorLines().first()));
    }

    // A background larger than a background may be is refused from what its
    // header says: the files below hold only the start of their pixels, so a
    // run that decoded them would say they are damaged instead.
    void tooLargeFromTheHeaderAlone_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("JPEG") << QByteArray("JPEG") << QSize(600, 100);
        QTest::newRow("PNG") << QByteArray("PNG") << QSize(300, 8000);
        QTest::newRow("BMP") << QByteArray("BMP") << QSize(8000, 8000);
    }

    void tooLargeFromTheHeaderAlone()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        const QTemporaryDir folder;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, format.constData()));
        }
        // The headers whole (a JPEG's up to the start of its scan), the pixels cut.
        const qsizetype scan = bytes.indexOf("\xFF\xDA");
        QVERIFY(
            testsupport::writeFile(folder.filePath("big"), bytes.left(std::max<qsizetype>(400, scan + 20))));
        const auto run = runRender({"--background", "big", "-o", "b.png"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.errorLines(),
            QStringList{QStringLiteral("quorvelle-render: big: That picture is too large! (%1 x %2 pixels; "
                                       "a background is at most 292 x 62)")
                            .arg(size.width())
                            .arg(size.height())});
        QVERIFY(!QFileInfo::exists(folder.filePath("b.png")));
    }

    // Folders that cannot take the file, even for root.
    void unwritableFolders_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/home.png"
                                        << "target folder not found";
        QTest::newRow("a file for a folder") << "plain/home.png"
                                             << "Not a directory";
        QTest::newRow("read-only file system") << "/proc/home.png"
                                               << "";
    }

    void unwritableFolders()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("plain"), oldContent));
        const auto run = runRender({"--line", "Home", "-o", target}, folder.path());
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.errorLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(target + ": ") && lines.first().contains(reason),
                 qPrintable(lines.first()));
        QCOMPARE(folderContents(folder.path()).keys(), QStringList{"plain"});
    }

    // A failure in one state's file leaves every file of the button as it
    // was: all are encoded before any is written.
    void existingStateFilesAreKeptWhenTheButtonIsRefused()
    {
        const QTemporaryDir folder;
        for (const char* name : {"home.png", "home-hover.png"}) {
            QVERIFY(testsupport::writeFile(folder.filePath(name), oldContent));
        }
        const auto run =
            runRender({"--set", "Glass", "--style", "Amber", "--states", "normal,hover", "-o", "home.png"},
                      folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(folderContents(folder.path()),
                 (QMap<QString, QByteArray>{{"home.png", oldContent}, {"home-hover.png", oldContent}}));
    }

    // Bad rows are named by the line they start on, in file order; every
    // other row is written, and the status says something failed.
    void malformedBatchRows()
    {
        const QTemporaryDir folder;
        const QByteArray csv = "home,Home\n"
                               "\"broken,Quote\n"           // line 2: never closed
                               "about,About\n"              // line 3
                               "contact,\"Con\"tact\n"      // line 4: text after a closing quote
                               "a/b,Slash\n"                // line 5: a folder in the name
                               "\"multi\nline\",Two\n"      // line 6, holds a line break in the name
                               "extra,One,Two,Three,Four\n" // line 8: a fifth cell
                               ",Nameless\n"                // line 9
                               "home,Again\n"               // line 10: home.png is line 1's
                               "products,Products\n";       // line 11
        QVERIFY(testsupport::writeFile(folder.filePath("buttons.csv"), csv));
        QVERIFY(QDir(folder.path()).mkdir("out"));
        const auto run = runRender({"--batch", "buttons.csv", "--out-dir", "out"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.errorLines();
        QStringList named;
        for (const QString& line : lines) {
            named.append(line.section(QLatin1Char(':'), 1, 2).trimmed());
        }
        QCOMPARE(named, (QStringList{"buttons.csv:2", "buttons.csv:4", "buttons.csv:5", "buttons.csv:6",
                                     "buttons.csv:8", "buttons.csv:9", "buttons.csv:10"}));
        QVERIFY2(lines.at(6).contains("already written by line 1"), qPrintable(lines.at(6)));
        QCOMPARE(QDir(folder.filePath("out")).entryList(QDir::Files),
                 (QStringList{"about.png", "home.png", "products.png"}));
    }

    void batchRowWithABadSetting()
    {
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), "name,line1,color,set\n"
                                                                 "ok,Fine,#000000,Glass\n"
                                                                 "red,Red,#ff00,Glass\n"
                                                                 "gone,Gone,,Marble\n"));
        const auto run = runRender({"--batch", "b.csv"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.errorLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains("b.csv:3: bad color '#ff00'"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains("b.csv:4: ") && lines.at(1).contains("Template/Marble"),
                 qPrintable(lines.at(1)));
        QVERIFY(QFileInfo::exists(folder.filePath("ok.png")));
        QVERIFY(!QFileInfo::exists(folder.filePath("red.png")));
    }

    void batchHeaderWithAnUnknownColumnWritesNothing()
    {
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), "name,line1,colour\nhome,Home,red\n"));
        const auto run = runRender({"--batch", "b.csv"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines(), QStringList{"quorvelle-render: b.csv:1: unknown column 'colour'"});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"b.csv"});
    }

    // One metafile helper draws every picture of a batch; one that dies
    // costs its own row only (the file is tried once more by a fresh helper,
    // which dies of it too), and the next row's picture is drawn by a third.
    // The program runs from a folder of its own, beside a stand-in helper
    // that notes each of its starts.
    void batchKeepsOneMetafileHelper_data()
    {
        QTest::addColumn<QByteArray>("helper"); // the stand-in, after it has noted its start
        QTest::addColumn<QStringList>("rows");  // a background for each row
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("starts");

        const QStringList drawn{testPicture("wmf/formula1.wmf"), testPicture("emf/test-007.emf"),
                                testPicture("emf/test-012.emf")};
        const QByteArray real =
            qEnvironmentVariable("QUORVELLE_APP_DIR").toLocal8Bit() + "/quorvelle-metafile";
        QTest::newRow("the real helper") << "exec '" + real + "' \"$@\"" << drawn << QStringList() << 1;
        // It reads each request, crashes on a file that holds the marker and
        // answers any other with a black 20 x 10 picture.
        const QByteArray crashing = "while header=$(head -c 8 | od -An -tu1) && [ -n \"$header\" ]; do\n"
                                    "    set -- $header\n"
                                    "    if head -c $(($5 + $6 * 256 + $7 * 65536 + $8 * 16777216)) |\n"
                                    "        grep -aq CRASH-HERE; then kill -SEGV $$; fi\n"
                                    "    printf 'QMA1\\1\\0\\0\\0\\24\\0\\0\\0\\12\\0\\0\\0'\n"
                                    "done";
        QTest::newRow("a helper that crashes on one file")
            << crashing << QStringList{drawn.at(1), "crash.emf", drawn.at(1), drawn.at(2)}
            << QStringList{"b.csv:3: crash.emf: The metafile could not be drawn"} << 3;
    }

    void batchKeepsOneMetafileHelper()
    {
        QFETCH(QByteArray, helper);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, refused);
        QFETCH(int, starts);

        const QTemporaryDir app;
        const QString program = app.filePath("quorvelle-render");
        QVERIFY(clitest::copyRenderPrograms(app.path()));
        const QString standIn = app.filePath("quorvelle-metafile");
        QVERIFY(testsupport::writeFile(standIn, "#!/bin/sh\n: >\"${0%/*}/started.$$\"\n" + helper + "\n"));
        QVERIFY(QFile(standIn).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner));

        const QTemporaryDir folder;
        QVERIFY(
            testsupport::writeFile(folder.filePath("crash.emf"),
                                   testsupport::contents(testPicture("emf/test-007.emf")) + "CRASH-HERE"));
        QByteArray csv = "name,line1,background\n";
        QStringList written;
        for (int row = 0; row < rows.size(); ++row) {
            csv += QStringLiteral("b%1,Row %1,%2\n").arg(row).arg(rows.at(row)).toLocal8Bit();
            if (rows.at(row) != "crash.emf") {
                written.append(QStringLiteral("b%1.png").arg(row));
            }
        }
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), csv));

        QProcess render;
        render.setWorkingDirectory(folder.path());
        render.start(program, {"--batch", "b.csv"});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitStatus(), QProcess::NormalExit);
        QStringList said;
        for (const QString& line : QString::fromLocal8Bit(render.readAllStandardError()).split('\n')) {
            // A caption hard to read on the stand-in's small black picture,
            // or cut off by its edge, is no concern here.
            if (!line.isEmpty() && !line.contains("Caption hard to read") &&
                !line.contains("Caption cut off")) {
                said.append(line.mid(QStringLiteral("quorvelle-render: ").size()));
            }
        }
        QCOMPARE(said, refused);
        QCOMPARE(render.exitCode(), refused.isEmpty() ? 0 : 1);
        QCOMPARE(QDir(folder.path()).entryList({"*.png"}, QDir::Files), written);
        QCOMPARE(QDir(app.path()).entryList({"started.*"}, QDir::Files).size(), starts);
    }

    // A termination signal stops the batch between buttons: the process ends
    // by it, every file in the folder is a whole picture, old or new, with no
    // temporary file beside them, and the count said is of the buttons
    // written, not of those read ahead.
    void interruptedBatchLeavesOnlyWholeFiles()
    {
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), clitest::numberedRows(3000)));
        // Existing targets, so that files are replaced rather than created.
        for (int row = 0; row < 3000; row += 7) {
            QVERIFY(testsupport::writeFile(folder.filePath(QStringLiteral("b%1.png").arg(row)), oldContent));
        }
        QProcess render;
        render.setWorkingDirectory(folder.path());
        render.start(clitest::renderProgram(),
                     {"--batch", "b.csv", "--states", "normal,hover", "--jobs", "4"});
        QVERIFY(render.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.filePath("b1-hover.png")), 30000);
        ::kill(static_cast<pid_t>(render.processId()), SIGTERM);
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitStatus(), QProcess::CrashExit); // ended by the signal, not by finishing
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(files.size() < 1 + 6000);
        // No row had a hover picture before the run.
        const auto written = QDir(folder.path()).entryList({"*-hover.png"}, QDir::Files).size();
        QCOMPARE(QString::fromLocal8Bit(render.readAllStandardError()),
                 QStringLiteral("quorvelle-render: b.csv: stopped after %1 of 3000 buttons\n").arg(written));
        for (const QString& name : files) {
            if (name == "b.csv") {
                continue;
            }
            QVERIFY2(name.endsWith(".png") && !name.startsWith('.'), qPrintable(name));
            const QByteArray bytes = testsupport::contents(folder.filePath(name));
            QVERIFY2(bytes == oldContent || !QImage::fromData(bytes, "PNG").isNull(), qPrintable(name));
        }
    }

    // A metafile is described without the program's fonts and platform; the
    // lines, and the refusal of a damaged file, are as for any other picture.
    void describingMetafiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // after "FILE: ", on standard output or error

        const QString tooLarge = QStringLiteral(", too large for a background (at most 292 x 62)");
        QTest::newRow("placeable WMF") << "wmf/drawing.wmf" << 0 << "110 x 110 pixels, WMF" + tooLarge;
        QTest::newRow("bare WMF") << "wmf/text.wmf" << 0 << "339 x 453 pixels, WMF" + tooLarge;
        QTest::newRow("WMF that fits") << "wmf/formula1.wmf" << 0 << "222 x 41 pixels, WMF";
        QTest::newRow("EMF") << "emf/drawing.emf" << 0 << "110 x 110 pixels, EMF" + tooLarge;
        QTest::newRow("truncated WMF")
            << "wmf/bad/ant-truncated-300.wmf" << 1 << "The metafile could not be drawn";
        QTest::newRow("WMF cut in its header")
            << "wmf/bad/sample-truncated-16.wmf" << 1 << "The metafile could not be drawn";
        QTest::newRow("damaged EMF") << "emf/bad/bad_corrupted_2014-12-02-215338.emf" << 1
                                     << "The metafile could not be drawn";
    }

    void describingMetafiles()
    {
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const QTemporaryDir folder;
        const auto run = runRender({"info", testPicture(file)}, folder.path());
        QCOMPARE(run.exitCode, exitCode);
        const QString line = testPicture(file) + QStringLiteral(": ") + said;
        if (exitCode == 0) {
            QCOMPARE(QString::fromLocal8Bit(run.out), line + '\n');
            QCOMPARE(run.errorLines(), QStringList());
        } else {
            QCOMPARE(run.out, QByteArray());
            QCOMPARE(run.errorLines(), QStringList{"quorvelle-render: " + line});
        }
    }

    void informationCommands()
    {
        const QTemporaryDir folder;
        auto run = runRender({"info", testPicture("ico/python.ico")}, folder.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 testPicture("ico/python.ico").toLocal8Bit() + ": 48 x 48 pixels, ICO, with transparency\n");
        run = runRender({"info", testPicture("bmp/pal8.bmp")}, folder.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("127 x 64 pixels, BMP, too large for a background"), run.out.constData());
        run = runRender({"info", testPicture("bmp/bad/badbitcount.bmp")}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY(run.errorLines().first().contains("badbitcount.bmp: "));
        run = runRender({"info"}, folder.path());
        QCOMPARE(run.exitCode, 2);

        run = runRender({"list"}, folder.path());
        QCOMPARE(run.exitCode, 0);
        const QStringList listed = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QVERIFY(listed.contains("Aqua Gel/Blue"));
        QVERIFY(listed.contains("Quorvelle Texture Styles/Carrara Marble"));
        QCOMPARE(listed.first(), "Aqua Gel/Aqua");
        QCOMPARE(runRender({"list", "extra"}, folder.path()).exitCode, 2);
    }

    // The user's own sets, read from XDG_DATA_HOME, are listed after the
    // shipped ones and drawn on like them; nothing is written there.
    void usersOwnSetsAreListedAndUsed()
    {
        const QTemporaryDir folder;
        const QTemporaryDir data;
        const QString set = data.path() + "/quorvelle/Template/Attic";
        QVERIFY(QDir().mkpath(set));
        QImage style(60, 20, QImage::Format_RGB32);
        style.fill(QColor(20, 120, 40));
        QVERIFY(style.save(set + "/Green", "BMP"));
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", data.path());

        auto run = runRender({"list"}, folder.path(), environment);
        QCOMPARE(run.exitCode, 0);
        const QStringList listed = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(listed.first(), "Aqua Gel/Aqua");
        QCOMPARE(listed.last(), "Attic/Green");

        run = runRender({"--set", "Attic", "--style", "Green", "--line", "Go", "-o", "go.png"}, folder.path(),
                        environment);
        QCOMPARE(run.exitCode, 0);
        const QImage written(folder.filePath("go.png"));
        QCOMPARE(written.size(), QSize(60, 20));
        QCOMPARE(written.pixelColor(1, 1), QColor(20, 120, 40));
        QCOMPARE(QDir(set).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Green"});
    }

    void helpAndVersion()
    {
        const QTemporaryDir folder;
        for (const char* option : {"--help", "-h", "--version"}) {
            const auto run = runRender({option}, folder.path());
            QCOMPARE(run.exitCode, 0);
            QVERIFY(!run.out.isEmpty());
            QCOMPARE(run.err, QByteArray());
        }
        QVERIFY(runRender({"--version"}, folder.path()).out.startsWith("quorvelle-render 5."));
    }

    // Qt's own options are not Qt's here: "-platform" is an unknown option.
    void qtOptionsAreNotTaken()
    {
        const QTemporaryDir folder;
        const auto run = runRender({"-platform", "xcb", "-o", "a.png"}, folder.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFileInfo::exists(folder.filePath("a.png")));
    }
};

QTEST_GUILESS_MAIN(tst_RenderErrors)
#include "tst_RenderErrors.moc"
