// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RenderProgram.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ImageCheck.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

using clitest::runRender;

namespace {

const QString flat = QStringLiteral("Flat Modern");

QString text(const QString& path)
{
    return QString::fromUtf8(testsupport::contents(path));
}

// Every file in the folder, names and contents.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        files.insert(name, testsupport::contents(folder + QLatin1Char('/') + name));
    }
    return files;
}

QByteArray procFile(qint64 pid, const QString& name)
{
    return testsupport::contents(QStringLiteral("/proc/%1/%2").arg(pid).arg(name));
}

QByteArray linkTarget(const QString& path)
{
    QByteArray target(256, '\0');
    const ssize_t length = ::readlink(path.toLocal8Bit().constData(), target.data(), target.size());
    return length < 0 ? QByteArray() : target.left(length);
}

// Whether the process's main thread waits for input (its standard input
// open), in the poll that also watches for signals.
bool waitingForInput(qint64 pid)
{
    const QList<QByteArray> call = procFile(pid, QStringLiteral("syscall")).split(' ');
    return !call.isEmpty() && call.at(0).toLong() == SYS_poll &&
           !linkTarget(QStringLiteral("/proc/%1/fd/0").arg(pid)).isEmpty();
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

    void badClassPrefixIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("without --web") << QStringList{"--class-prefix", "x-", "-o", "home.png"}
                                       << "--class-prefix names the classes of a --web set";
        QTest::newRow("white space")
            << QStringList{"--class-prefix", "my site-", "--web", "."}
            << "bad --class-prefix 'my site-' (a class prefix cannot hold white space)";
        QTest::newRow("no value") << QStringList{"--web", ".", "--class-prefix"}
                                  << "--class-prefix needs a value";
    }

    void badClassPrefixIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const auto run = runRender(arguments, folder.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errorLines().join(' ').contains(reason), run.err.constData());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // What the page says of a picture from disk is its file name: the folder
    // it was found in belongs to whoever made the set, not to the page.
    void pageNamesAPictureByItsFileNameAlone()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("private/site"));
        QImage picture(80, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(folder.filePath("private/My <logo>.png")));
        const auto run =
            runRender({"--background", "private/My <logo>.png", "--line", "Go", "--web", "private/site"},
                      folder.path());
        QCOMPARE(run.exitCode, 0);
        const QString html =
            QString::fromUtf8(testsupport::contents(folder.filePath("private/site/buttons.html")));
        QVERIFY2(html.contains("Pictures drawn on the picture &quot;My &lt;logo&gt;.png&quot;."),
                 qPrintable(html));
        QVERIFY(!html.contains("private"));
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
        QVERIFY(css.contains(".qv-home {") && css.contains(".qv-contact {"));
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

    // A file of the set that cannot be replaced is named before any file of
    // the set is touched.
    void readOnlyTargetStopsTheSetBeforeAnyFile()
    {
        QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "home,Home\nabout,About\n"));
        for (const QString name : {"home.png", "about-hover@2x.png"}) {
            QVERIFY(testsupport::writeFile(folder.filePath(name), "the set that was there before"));
        }
        QVERIFY(QFile::setPermissions(folder.filePath("about-hover@2x.png"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const auto before = filesIn(folder.path());
        const auto run = runRender({"--batch", "menu.csv", "--web", "."}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().startsWith("quorvelle-render: ./about-hover@2x.png: "),
                 run.err.constData());
        QCOMPARE(filesIn(folder.path()), before);
    }

    // A set refused once many of its buttons are drawn (the last row's name
    // is taken) leaves the folder as it was: no file touched, and nothing of
    // the drawn buttons left behind, not even hidden.
    void setRefusedMidwayLeavesTheFolderAsItWas()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("site"));
        const QString site = folder.filePath("site");
        for (const QString name : {"b0.png", "b3-hover@2x.png", "buttons.css"}) {
            QVERIFY(testsupport::writeFile(site + '/' + name, "the set that was there before"));
        }
        const auto before = filesIn(site);
        QVERIFY(
            testsupport::writeFile(folder.filePath("menu.csv"), clitest::numberedRows(40) + "B7,Again\n"));
        // One thread, a few rows in flight: the first rows are drawn before
        // the last is read.
        const auto run = runRender({"--batch", "menu.csv", "--web", "site", "--jobs", "1"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.errorLines(),
            QStringList{"quorvelle-render: B7: its pictures would have the same names as those of 'b7'"});
        QCOMPARE(filesIn(site), before);
        QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList(before.keys()));
    }

    // A set over one that stands there, its files moved into place on
    // several threads: every file replaced by the one a new set would have,
    // none missed or left staged, nothing else added.
    void replacingASetOnSeveralThreadsReplacesEveryFile()
    {
        QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), clitest::numberedRows(60)));
        QVERIFY(QDir(folder.path()).mkdir("fresh"));
        QCOMPARE(runRender({"--batch", "menu.csv", "--web", "fresh", "--jobs", "4"}, folder.path()).exitCode,
                 0);
        const auto fresh = filesIn(folder.filePath("fresh"));
        QCOMPARE(fresh.size(), 60 * 8 + 2);

        QVERIFY(QDir(folder.path()).mkdir("site"));
        const QString site = folder.filePath("site");
        for (auto file = fresh.cbegin(); file != fresh.cend(); ++file) {
            QVERIFY(testsupport::writeFile(site + '/' + file.key(), "the set that was there before"));
        }
        QCOMPARE(runRender({"--batch", "menu.csv", "--web", "site", "--jobs", "4"}, folder.path()).exitCode,
                 0);
        QCOMPARE(filesIn(site), fresh);
        QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList(fresh.keys()));
    }

    // The pictures go into place as conv32 puts a file: a replaced picture
    // keeps its permissions, a link is written through and stays a link.
    void replacedPicturesKeepTheirAttributesAndLinks()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("site"));
        QVERIFY(QDir(folder.path()).mkdir("elsewhere"));
        const QString site = folder.filePath("site");
        QVERIFY(testsupport::writeFile(site + "/home.png", "old"));
        const auto kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(site + "/home.png", kept));
        QVERIFY(testsupport::writeFile(folder.filePath("elsewhere/hover.png"), "old"));
        QVERIFY(QFile::link("../elsewhere/hover.png", site + "/home-hover.png"));
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "home,Home\n"));

        QCOMPARE(runRender({"--batch", "menu.csv", "--web", "site"}, folder.path()).exitCode, 0);
        // Owner, group and others; Qt adds what the user running the test may.
        QCOMPARE(QFile::permissions(site + "/home.png") & 0x7077, kept & 0x7077);
        QVERIFY(!QImage(site + "/home.png").isNull());
        QCOMPARE(QFileInfo(site + "/home-hover.png").symLinkTarget(), folder.filePath("elsewhere/hover.png"));
        QVERIFY(!QImage(folder.filePath("elsewhere/hover.png")).isNull());
        QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 10);
    }

    void warnsAsTheOtherRuns_data()
    {
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QStringList>("asFiles"); // the same buttons written as plain files
        QTest::addColumn<int>("warnings");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("one button") << QStringList{"--set",   flat,    "--style", "Midnight",
                                                   "--color", "black", "--line",  "Home"}
                                    << QStringList{"-o", "home.png"} << 1 << 0;
        QTest::newRow("a batch with a refused row")
            << QStringList{"--set", flat, "--batch", "menu.csv"} << QStringList{"--out-dir", "."} << 2 << 1;
    }

    // A caption hard to read on its style: --web says, per button, what the
    // run that writes the same buttons as files says, in the same order, and
    // with the same exit status.
    void warnsAsTheOtherRuns()
    {
        QFETCH(QStringList, design);
        QFETCH(QStringList, asFiles);
        QFETCH(int, warnings);
        QFETCH(int, exitCode);
        QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "name,line1,style,color\n"
                                                                    "light,Home,Cloud,black\n"
                                                                    "dark,Home,Midnight,black\n"
                                                                    "about,About,Amber,white\n"
                                                                    "darkdefault,Home,Midnight,\n"
                                                                    "darkwhite,Home,Midnight,white\n"));
        QVERIFY(QDir(folder.path()).mkdir("site"));
        const auto files = runRender(design + asFiles, folder.path());
        const auto web = runRender(design + QStringList{"--web", "site"}, folder.path());
        QCOMPARE(files.exitCode, exitCode);
        QCOMPARE(web.exitCode, exitCode);
        QCOMPARE(web.errorLines(), files.errorLines());
        QCOMPARE(web.errorLines().filter(": Caption hard to read on this style (").size(), warnings);
        QVERIFY(QFile::exists(folder.filePath("site/buttons.css")));
    }

    // A set that is not written warns of none of its buttons.
    void noWarningOfASetNotWritten()
    {
        QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "Home,Home\nhome,Start\n"));
        const auto run = runRender(
            {"--set", flat, "--style", "Midnight", "--color", "black", "--batch", "menu.csv", "--web", "."},
            folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.errorLines(),
            QStringList{"quorvelle-render: home: its pictures would have the same names as those of 'Home'"});
    }

    void interruptionWritesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    // A termination signal stops the set before any file is touched: an old
    // set stays as it was, the run says so, and ends by the signal as a
    // batch does. The signal is sent while the run waits for its rows on
    // standard input, which it stops waiting for at once.
    void interruptionWritesNothing()
    {
        QFETCH(int, signal);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("site"));
        const QString site = folder.filePath("site");
        for (const QString name : {"b0.png", "b0-hover@2x.png", "buttons.css", "buttons.html"}) {
            QVERIFY(testsupport::writeFile(site + '/' + name, "the set that was there before"));
        }
        const auto before = filesIn(site);
        QProcess render;
        render.setWorkingDirectory(folder.path());
        render.start(clitest::renderProgram(), {"--batch", "/dev/stdin", "--web", "site"});
        QVERIFY(render.waitForStarted());
        const qint64 pid = render.processId();
        QTRY_VERIFY_WITH_TIMEOUT(waitingForInput(pid), 60000);
        ::kill(static_cast<pid_t>(pid), signal);
        QVERIFY(render.waitForFinished(120000));
        QCOMPARE(render.exitStatus(), QProcess::CrashExit);
        QCOMPARE(render.exitCode(), signal);
        QCOMPARE(QString::fromLocal8Bit(render.readAllStandardError()),
                 "quorvelle-render: /dev/stdin: stopped while reading it, before any button\n");
        QCOMPARE(filesIn(site), before);
    }
};

QTEST_GUILESS_MAIN(tst_RenderWeb)
#include "tst_RenderWeb.moc"
