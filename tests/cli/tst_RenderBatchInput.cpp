// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What a run does with inputs that are not plain small files (devices,
// FIFOs, huge files, line ends of every kind, signals while it waits) and
// with outputs that are its own inputs.

#include "RenderProgram.h"
#include "tests/support/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using clitest::runRender;

namespace {

// Whether the process has the file open (it waits on it rather than on
// opening it).
bool holdsOpen(qint64 process, const QString& path)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(process));
    for (const QFileInfo& link : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (link.symLinkTarget() == path) {
            return true;
        }
    }
    return false;
}

// The entries of a folder, whatever bytes their names are.
int entryCount(const QByteArray& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.constData()), ::closedir);
    int count = 0;
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        count += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 ? 1 : 0;
    }
    return count;
}

QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        files.insert(name, testsupport::contents(folder + QLatin1Char('/') + name));
    }
    return files;
}

} // namespace

class tst_RenderBatchInput : public QObject
{
    Q_OBJECT

private slots:
    // Refused with one line naming the file, before any button is written.
    void refusedInputs_data()
    {
        QTest::addColumn<QString>("input"); // "@name": made in the run's folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("endless device") << "/dev/zero"
                                        << "/dev/zero: larger than 64 MB, the most a batch file may hold";
        QTest::newRow("file over 64 MB") << "@huge.csv"
                                         << "huge.csv: larger than 64 MB, the most a batch file may hold";
        QTest::newRow("folder") << "@folder"
                                << "folder: a folder, not a batch file";
        QTest::newRow("missing") << "@missing.csv"
                                 << "missing.csv: No such file or directory";
    }

    void refusedInputs()
    {
        QFETCH(QString, input);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        QFile huge(folder.filePath("huge.csv"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write("home,Home\n");
        QVERIFY(huge.resize(64LL * 1024 * 1024 + 1)); // the rest a hole
        huge.close();
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString batch = input.startsWith('@') ? input.mid(1) : input;
        const auto run = runRender({"--batch", batch}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines(), QStringList{"quorvelle-render: " + reason});
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // Rows are named by the line they start on whatever ends the lines.
    void lineNumbersForEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("CR") << testsupport::contents(
            QStringLiteral(QUORVELLE_CLI_DATA "/cr-line-ends-duplicate.csv"));
        QTest::newRow("LF") << QByteArray("name,line1\na,A\nb,B\na,C\n");
        QTest::newRow("CRLF") << QByteArray("name,line1\r\na,A\r\nb,B\r\na,C\r\n");
    }

    void lineNumbersForEveryLineEnd()
    {
        QFETCH(QByteArray, csv);
        QVERIFY(!csv.isEmpty());
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), csv));
        const auto run = runRender({"--batch", "b.csv"}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines(),
                 QStringList{"quorvelle-render: b.csv:4: './a.png' is already written by line 2"});
    }

    // A FIFO is read as its writer writes; the rows it gave are buttons.
    void batchFromAFifo()
    {
        const QTemporaryDir folder;
        const QString fifo = folder.filePath("rows");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess render;
        render.setWorkingDirectory(folder.path());
        render.start(clitest::renderProgram(), {"--batch", "rows"});
        QVERIFY(render.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(render.processId(), fifo), 30000);
        QFile writer(fifo);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write("home,Home\nabout,About\n");
        writer.close();
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitStatus(), QProcess::NormalExit);
        QCOMPARE(render.exitCode(), 0);
        QVERIFY(QFileInfo::exists(folder.filePath("home.png")));
        QVERIFY(QFileInfo::exists(folder.filePath("about.png")));
    }

    // Waiting for a FIFO's writer, or for its next rows, each termination
    // signal ends the run at once, by that signal, and says so.
    void signalsEndTheWaitForInput_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("writerOpen"); // waiting for more rows, not for a writer
        for (const auto& [name, number] :
             {std::pair{"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"QUIT", SIGQUIT}}) {
            QTest::addRow("%s, no writer yet", name) << number << false;
            QTest::addRow("%s, rows to come", name) << number << true;
        }
    }

    void signalsEndTheWaitForInput()
    {
        QFETCH(int, signal);
        QFETCH(bool, writerOpen);
        const QTemporaryDir folder;
        const QString fifo = folder.filePath("rows");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess render;
        render.setWorkingDirectory(folder.path());
        render.setChildProcessModifier([] {
            const rlimit none{0, 0};
            setrlimit(RLIMIT_CORE, &none); // SIGQUIT would leave a core file
        });
        render.start(clitest::renderProgram(), {"--batch", "rows"});
        QVERIFY(render.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(render.processId(), fifo), 30000);
        QFile writer(fifo);
        if (writerOpen) {
            QVERIFY(writer.open(QIODevice::WriteOnly));
            writer.write("home,Home\n");
            writer.flush();
        }
        ::kill(static_cast<pid_t>(render.processId()), signal);
        QVERIFY2(render.waitForFinished(30000), "the signal was not honoured");
        QCOMPARE(render.exitStatus(), QProcess::CrashExit);
        QCOMPARE(QString::fromLocal8Bit(render.readAllStandardError()),
                 QStringLiteral("quorvelle-render: rows: stopped while reading it, before any button\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // No button is written over a file the run reads, by whatever path it is
    // named; the other rows are written.
    void outputsThatAreInputsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("csv"); // written as rows.csv, or the file --batch names
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("a row over the batch file")
            << QStringList{"--batch", "home.png"} << QByteArray("home,Home\nabout,About\n")
            << "home.png:1: './home.png' would replace the batch file" << QStringList{"about.png"};
        QTest::newRow("a row over its own background")
            << QStringList{"--batch", "rows.csv", "--format", "bmp"}
            << QByteArray("name,line1,background\npic,Pic,pic.bmp\nabout,About,pic.bmp\n")
            << "rows.csv:2: './pic.bmp' would replace a background picture" << QStringList{"about.bmp"};
        QTest::newRow("a row over an earlier row's background")
            << QStringList{"--batch", "rows.csv", "--format", "bmp"}
            << QByteArray("name,line1,background\nabout,About,pic.bmp\npic,Pic,\n")
            << "rows.csv:3: './pic.bmp' would replace a background picture" << QStringList{"about.bmp"};
        QTest::newRow("a row over the options' background, by another link")
            << QStringList{"--batch", "rows.csv", "--format", "bmp", "--background", "pic.bmp"}
            << QByteArray("linked,Linked\nabout,About\n")
            << "rows.csv:1: './linked.bmp' would replace a background picture" << QStringList{"about.bmp"};
        QTest::newRow("one button over its background")
            << QStringList{"--background", "./pic.bmp", "-o", "pic.bmp"} << QByteArray()
            << "'pic.bmp' would replace the background picture" << QStringList();
    }

    void outputsThatAreInputsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, csv);
        QFETCH(QString, said);
        QFETCH(QStringList, written);
        const QTemporaryDir folder;
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::white); // black captions read well on it: no warning
        QVERIFY(picture.save(folder.filePath("pic.bmp"), "BMP"));
        QCOMPARE(::link(QFile::encodeName(folder.filePath("pic.bmp")).constData(),
                        QFile::encodeName(folder.filePath("linked.bmp")).constData()),
                 0);
        const qsizetype batch = arguments.indexOf("--batch");
        if (batch >= 0) {
            QVERIFY(testsupport::writeFile(folder.filePath(arguments.at(batch + 1)), csv));
        }
        const QMap<QString, QByteArray> before = folderContents(folder.path());
        const auto run = runRender(arguments, folder.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorLines(), QStringList{"quorvelle-render: " + said});
        QMap<QString, QByteArray> after = folderContents(folder.path());
        for (const QString& name : written) {
            QVERIFY2(!QImage::fromData(after.take(name)).isNull(), qPrintable(name));
        }
        QCOMPARE(after, before); // every input as it was
    }

    // A name that is not UTF-8 cannot be kept as it is: refused with a usage
    // error before anything is read or written, never another file written.
    void namesThatAreNotUtf8AreRefused_data()
    {
        QTest::addColumn<QByteArray>("arguments"); // for sh; $name is caf\351
        QTest::newRow("output") << QByteArray("-o \"$name.png\"");
        QTest::newRow("output folder") << QByteArray("--batch rows.csv --out-dir \"$name\"");
        QTest::newRow("batch file") << QByteArray("--batch \"$name.csv\"");
        QTest::newRow("background") << QByteArray("--background \"$name.bmp\" -o out.png");
        QTest::newRow("caption") << QByteArray("--line \"$name\" -o out.png");
    }

    void namesThatAreNotUtf8AreRefused()
    {
        QFETCH(QByteArray, arguments);
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("rows.csv"), "home,Home\n"));
        QProcess render;
        render.setWorkingDirectory(folder.path());
        // The files and the folder so named exist: each could have been used.
        const QByteArray script = "name=$(printf 'caf\\351'); mkdir \"$name\"; cp rows.csv \"$name.csv\"; "
                                  ": > \"$name.png\"; exec \"$0\" " +
                                  arguments;
        render.start(QStringLiteral("/bin/sh"),
                     {"-c", QString::fromLatin1(script), clitest::renderProgram()});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitStatus(), QProcess::NormalExit);
        QCOMPARE(render.exitCode(), 2);
        const QString said = QString::fromUtf8(render.readAllStandardError());
        QVERIFY2(said.startsWith("quorvelle-render: caf\uFFFD") &&
                     said.endsWith(": not UTF-8 text (file names and captions are read as UTF-8)\n"),
                 qPrintable(said));
        QCOMPARE(entryCount(QFile::encodeName(folder.path())), 4); // Qt lists no name that is not UTF-8
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(folder.path()) + "/caf\351.png", &status), 0);
        QCOMPARE(status.st_size, 0);
        QCOMPARE(QFileInfo(folder.filePath("rows.csv")).size(), 10);
        QVERIFY(!QFileInfo::exists(folder.filePath("out.png")));
    }

    // Without a runtime folder given, Qt would make one in the temporary
    // folder and leave it; nothing is left there, whichever way the run ends.
    void leavesNothingInTheTemporaryFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("interrupted"); // by SIGTERM while it waits for its rows
        QTest::newRow("one button") << QStringList{"-o", "x.png"} << false;
        QTest::newRow("a metafile with text, through the helper")
            << QStringList{"--background",
                           QStringLiteral(QUORVELLE_REGRESSIONS "/sequence-2-glyph-index.emf"), "-o", "x.png"}
            << false;
        QTest::newRow("a batch interrupted") << QStringList{"--batch", "rows"} << true;
    }

    void leavesNothingInTheTemporaryFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, interrupted);
        const QTemporaryDir folder;
        const QString temp = folder.filePath("tmp");
        QVERIFY(QDir(folder.path()).mkdir("tmp"));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("rows")).constData(), 0600), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", temp);
        QProcess render;
        render.setWorkingDirectory(folder.path());
        render.setProcessEnvironment(environment);
        render.start(clitest::renderProgram(), arguments);
        QVERIFY(render.waitForStarted());
        if (interrupted) {
            QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(render.processId(), folder.filePath("rows")), 30000);
            ::kill(static_cast<pid_t>(render.processId()), SIGTERM);
        }
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitStatus(), interrupted ? QProcess::CrashExit : QProcess::NormalExit);
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_RenderBatchInput)
#include "tst_RenderBatchInput.moc"
