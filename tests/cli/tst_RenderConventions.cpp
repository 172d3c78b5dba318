// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render as a Unix tool: each row a command line, what it reads on
// standard input and where its standard output goes, and the bytes it
// writes there, its one line on standard error and its exit status.

#include "RenderProgram.h"
#include "cli/CommandLine.h"
#include "tests/support/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using clitest::testPicture;

namespace {

// Where the program's standard output goes.
enum class Sink { Pipe, FullDevice, ClosedPipe, Terminal };

// A regular file in every run's folder, where a folder is asked for.
const QString takenName = QStringLiteral("taken");
const QByteArray takenContent = "not a folder";

const QString longCaption = QStringLiteral("A caption far too long for any button of the set");

// The bytes the program writes to the file `read` for these arguments and
// -o name.
QByteArray fileWritten(const QStringList& arguments, const QString& name, const QString& read = {})
{
    const QTemporaryDir folder;
    const auto run = clitest::runRender(arguments + QStringList{"-o", name}, folder.path());
    return run.exitCode == 0 ? testsupport::contents(folder.filePath(read.isEmpty() ? name : read))
                             : QByteArray("(not written)");
}

struct SinkRun
{
    int exitCode = -1;
    QByteArray out;
    QStringList errorLines;
};

SinkRun runInto(Sink sink, const QStringList& arguments, const QByteArray& input, const QString& folder)
{
    int closedPipe[2] = {-1, -1};
    if (sink == Sink::ClosedPipe) {
        if (::pipe2(closedPipe, O_CLOEXEC) != 0) {
            return {};
        }
        ::close(closedPipe[0]);
    }
    // A pseudo-terminal, its other side held open (and never read: what the
    // program writes there is small) until the program has ended.
    const int terminal = sink == Sink::Terminal ? ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    QByteArray terminalName;
    if (sink == Sink::Terminal) {
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
            return {};
        }
        terminalName = ::ptsname(terminal);
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    if (sink != Sink::Pipe) {
        process.setStandardOutputFile(QProcess::nullDevice());
        const int writeEnd = closedPipe[1];
        process.setChildProcessModifier([sink, writeEnd, terminalName] {
            const int target = sink == Sink::FullDevice ? ::open("/dev/full", O_WRONLY)
                               : sink == Sink::Terminal
                                   ? ::open(terminalName.constData(), O_WRONLY | O_NOCTTY)
                                   : writeEnd;
            ::dup2(target, STDOUT_FILENO);
        });
    }
    process.start(clitest::renderProgram(), arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(120000);
    for (const int descriptor : {closedPipe[1], terminal}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    SinkRun run;
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.errorLines = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Sink)

class tst_RenderConventions : public QObject
{
    Q_OBJECT

private slots:
    void conventions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Sink>("sink");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err"); // the one line on standard error; empty for none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("written"); // files that exist afterwards, below the folder

        const QByteArray none;
        const QStringList nothing;
        const QString say = QStringLiteral("quorvelle-render: ");
        const QByteArray hiPng = fileWritten({"--line", "Hi"}, "ref.png");
        const QByteArray hiBmp = fileWritten({"--line", "Hi"}, "ref.bmp");
        const QByteArray hoverPng =
            fileWritten({"--line", "Hi", "--states", "hover"}, "ref.png", "ref-hover.png");

        // One button to standard output, as -o writes it to a file.
        QTest::newRow("-o - is PNG") << QStringList{"--line", "Hi", "-o", "-"} << none << Sink::Pipe << hiPng
                                     << QString() << 0 << nothing;
        QTest::newRow("-o - in the format of --format")
            << QStringList{"--line", "Hi", "--format", "bmp", "-o", "-"} << none << Sink::Pipe << hiBmp
            << QString() << 0 << nothing;
        QTest::newRow("-o - of one state") << QStringList{"--line=Hi", "--states=hover", "-o-"} << none
                                           << Sink::Pipe << hoverPng << QString() << 0 << nothing;
        QTest::newRow("-o - of two states")
            << QStringList{"--states", "normal,hover", "-o", "-"} << none << Sink::Pipe << none
            << say + "-o - writes one picture to standard output: give one state (--states) and one scale "
                     "(--scale)"
            << 2 << nothing;
        QTest::newRow("-o - onto a terminal")
            << QStringList{"-o", "-"} << none << Sink::Terminal << none
            << say + "standard output is a terminal: send it to a file or a pipe, or give -o FILE" << 1
            << nothing;
        QTest::newRow("list onto a terminal")
            << QStringList{"list"} << none << Sink::Terminal << none << QString() << 0 << nothing;
        QTest::newRow("-o - with --out-dir")
            << QStringList{"--out-dir", "x", "-o", "-"} << none << Sink::Pipe << none
            << say + "--out-dir belongs to --batch; -o - writes to standard output" << 2 << nothing;

        // Options as getopt_long takes them.
        QTest::newRow("-oFILE") << QStringList{"-oa.png"} << none << Sink::Pipe << none << QString() << 0
                                << QStringList{"a.png"};
        QTest::newRow("unique starts and =") << QStringList{"--li=Hi", "--outp=a.bmp", "--no-b"} << none
                                             << Sink::Pipe << none << QString() << 0 << QStringList{"a.bmp"};
        QTest::newRow("options after the words")
            << QStringList{"list", "--help"} << none << Sink::Pipe << cli::helpText().toLocal8Bit()
            << QString() << 0 << nothing;
        QTest::newRow("ambiguous start")
            << QStringList{"--out", "a.png"} << none << Sink::Pipe << none
            << say + "ambiguous option '--out' (--output, --out-dir)" << 2 << nothing;
        QTest::newRow("unknown option")
            << QStringList{"--colour=red", "-o", "a.png"} << none << Sink::Pipe << none
            << say + "unknown option '--colour' (see --help)" << 2 << nothing;
        QTest::newRow("unknown short option") << QStringList{"-xo", "a.png"} << none << Sink::Pipe << none
                                              << say + "unknown option '-x' (see --help)" << 2 << nothing;
        QTest::newRow("switch with a value") << QStringList{"--bold=yes", "-o", "a.png"} << none << Sink::Pipe
                                             << none << say + "--bold takes no value" << 2 << nothing;
        QTest::newRow("value missing") << QStringList{"-o", "a.png", "--lin"} << none << Sink::Pipe << none
                                       << say + "--line needs a value" << 2 << nothing;
        QTest::newRow("short value missing")
            << QStringList{"-o"} << none << Sink::Pipe << none << say + "-o needs a value" << 2 << nothing;
        QTest::newRow("-- ends the options")
            << QStringList{"-o", "a.png", "--", "--line"} << none << Sink::Pipe << none
            << say + "unexpected argument '--line' (see --help)" << 2 << nothing;
        QTest::newRow("empty --web=") << QStringList{"--web="} << none << Sink::Pipe << none
                                      << say + "--web needs a folder" << 2 << nothing;

        // A batch from standard input, into folders made as needed.
        QTest::newRow("--batch - into a new folder")
            << QStringList{"--batch", "-", "--out-dir", "made/deeper"} << QByteArray("a,One\nb,Two\n")
            << Sink::Pipe << none << QString() << 0 << QStringList{"made/deeper/a.png", "made/deeper/b.png"};
        QTest::newRow("--batch - names standard input")
            << QStringList{"--batch", "-"} << QByteArray("a,One\n,Two\n") << Sink::Pipe << none
            << say + "standard input:2: the row has no name" << 1 << QStringList{"a.png"};
        QTest::newRow("--out-dir is a file")
            << QStringList{"--batch", "-", "--out-dir", takenName} << QByteArray("a,One\n") << Sink::Pipe
            << none << say + "taken: Not a directory" << 1 << nothing;
        QTest::newRow("--out-dir below a file")
            << QStringList{"--batch", "-", "--out-dir", "taken/sub"} << QByteArray("a,One\n") << Sink::Pipe
            << none << say + "taken/sub: Not a directory" << 1 << nothing;
        QTest::newRow("--web into a new folder")
            << QStringList{"--line", "Hi", "--web", "site/buttons"} << none << Sink::Pipe << none << QString()
            << 0 << QStringList{"site/buttons/Hi.png", "site/buttons/buttons.html"};
        QTest::newRow("--web with --batch -")
            << QStringList{"--batch", "-", "--web", "site"} << QByteArray("a,One\n") << Sink::Pipe << none
            << QString() << 0 << QStringList{"site/a@2x.png", "site/buttons.css"};
        QTest::newRow("--web is a file") << QStringList{"--web", takenName} << none << Sink::Pipe << none
                                         << say + "taken: Not a directory" << 1 << nothing;

        // Other separators than commas.
        QTest::newRow("';'-separated header")
            << QStringList{"--batch", "-"} << QByteArray("name;line1\nhome;Home\n") << Sink::Pipe << none
            << say + "standard input:1: the row looks ';'-separated; the columns are separated by commas" << 1
            << nothing;
        QTest::newRow("';'-separated rows")
            << QStringList{"--batch", "-"} << QByteArray("home;Home\nsave;Save\n") << Sink::Pipe << none
            << say + "standard input:1: the row looks ';'-separated; the columns are separated by commas" << 1
            << nothing;
        QTest::newRow("tab-separated row")
            << QStringList{"--batch", "-"} << QByteArray("name,line1\nhome,Home\nsave\tSave\n") << Sink::Pipe
            << none
            << say + "standard input:3: the row looks tab-separated; the columns are separated by commas" << 1
            << QStringList{"home.png"};
        QTest::newRow("';' inside a caption")
            << QStringList{"--batch", "-"} << QByteArray("home,Home; Start\n") << Sink::Pipe << none
            << QString() << 0 << QStringList{"home.png"};

        // A caption the button cannot show is written and warned of.
        QTest::newRow("no font draws it")
            << QStringList{"--line", "Home \u0378", "-o", "a.png"} << none << Sink::Pipe << none
            << say + "Caption has characters no installed font can draw" << 0 << QStringList{"a.png"};
        QTest::newRow("cut off") << QStringList{"--line", longCaption, "-o", "a.png"} << none << Sink::Pipe
                                 << none << say + "Caption cut off by the button's edge" << 0
                                 << QStringList{"a.png"};
        // Three lines stand taller than a small style, not than a larger one,
        // whose last line reaches close to its edge.
        const QStringList threeLines{"--line", "Line 1", "--line", "Line 2", "--line", "Line 3"};
        QTest::newRow("cut off below")
            << threeLines + QStringList{"--set", "Classic Bevel", "--style", "Blue", "-o", "a.png"} << none
            << Sink::Pipe << none << say + "Caption cut off by the button's edge" << 0
            << QStringList{"a.png"};
        QTest::newRow("close to the edge")
            << threeLines + QStringList{"--set", "Flat Modern", "--style", "Cloud", "-o", "a.png"} << none
            << Sink::Pipe << none << QString() << 0 << QStringList{"a.png"};
        QTest::newRow("cut off in a batch")
            << QStringList{"--batch", "-"} << ("a," + longCaption.toUtf8() + "\n") << Sink::Pipe << none
            << say + "standard input:1: Caption cut off by the button's edge" << 0 << QStringList{"a.png"};
        // Each worker keeps its lines' shapes from row to row: a row after a
        // drawable one is still judged on its own glyphs.
        QTest::newRow("no font draws it in a batch")
            << QStringList{"--batch", "-", "--jobs", "1"} << QByteArray("a,Home\nb,Home \u0378\n")
            << Sink::Pipe << none
            << say + "standard input:2: Caption has characters no installed font can draw" << 0
            << QStringList{"a.png", "b.png"};

        // A background that cannot be opened says why.
        QTest::newRow("background missing")
            << QStringList{"--background", "nowhere.bmp", "-o", "a.png"} << none << Sink::Pipe << none
            << say + "nowhere.bmp: No such file or directory" << 1 << nothing;
        if (::geteuid() != 0) {
            QTest::newRow("background unreadable")
                << QStringList{"--background", "locked.bmp", "-o", "a.png"} << none << Sink::Pipe << none
                << say + "locked.bmp: Permission denied" << 1 << nothing;
        }

        // Standard output that takes nothing more fails the run.
        const QString full = say + "standard output: No space left on device";
        const QString gone = say + "standard output: Broken pipe";
        QTest::newRow("list into a full device")
            << QStringList{"list"} << none << Sink::FullDevice << none << full << 1 << nothing;
        QTest::newRow("--help into a full device")
            << QStringList{"--help"} << none << Sink::FullDevice << none << full << 1 << nothing;
        QTest::newRow("info into a full device") << QStringList{"info", testPicture("ico/python.ico")} << none
                                                 << Sink::FullDevice << none << full << 1 << nothing;
        QTest::newRow("-o - into a full device")
            << QStringList{"-o", "-"} << none << Sink::FullDevice << none << full << 1 << nothing;
        QTest::newRow("list into a closed pipe")
            << QStringList{"list"} << none << Sink::ClosedPipe << none << gone << 1 << nothing;
        QTest::newRow("-o - into a closed pipe")
            << QStringList{"-o", "-"} << none << Sink::ClosedPipe << none << gone << 1 << nothing;
    }

    void conventions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(Sink, sink);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QFETCH(int, exitCode);
        QFETCH(QStringList, written);

        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath(takenName), takenContent));
        const QString locked = folder.filePath("locked.bmp");
        QVERIFY(QFile::copy(testPicture("bmp/hopper.bmp"), locked));
        QVERIFY(QFile(locked).setPermissions(QFileDevice::Permissions()));

        const SinkRun run = runInto(sink, arguments, input, folder.path());
        QCOMPARE(run.errorLines, err.isEmpty() ? QStringList() : QStringList{err});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out == out,
                 qPrintable(QStringLiteral("%1 bytes, not %2").arg(run.out.size()).arg(out.size())));
        QStringList files;
        for (const QString& entry : testsupport::entriesBelow(folder.path())) {
            files.append(entry.mid(1));
        }
        files.removeAll(takenName);
        files.removeAll(QStringLiteral("locked.bmp"));
        for (const QString& file : written) {
            QVERIFY2(files.contains(file), qPrintable(file + " not in " + files.join(' ')));
        }
        if (written.isEmpty()) {
            QVERIFY2(files.filter(QRegularExpression("\\.(png|bmp|html|css)$")).isEmpty(),
                     qPrintable(files.join(' ')));
        }
        QCOMPARE(testsupport::contents(folder.filePath(takenName)), takenContent);
    }
};

QTEST_GUILESS_MAIN(tst_RenderConventions)
#include "tst_RenderConventions.moc"
