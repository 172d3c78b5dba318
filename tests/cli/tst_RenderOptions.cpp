// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RenderProgram.h"
#include "picture/PictureLoader.h"
#include "render/ButtonState.h"
#include "render/renderButton.h"
#include "tests/converter/Converter.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ImageCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using clitest::libraryStyle;
using clitest::runRender;
using clitest::testPicture;
using render::ButtonDesign;
using render::ButtonState;

Q_DECLARE_METATYPE(render::ButtonDesign)

namespace {

// The wizard's start: the first style of the first set.
ButtonDesign startDesign()
{
    ButtonDesign design;
    design.background = libraryStyle("Aqua Gel", "Aqua");
    return design;
}

// Every file of a folder with its digest, to compare runs.
QMap<QString, QByteArray> digests(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator all(folder, QDir::Files | QDir::Hidden);
    while (all.hasNext()) {
        const QString path = all.next();
        files.insert(all.fileName(),
                     QCryptographicHash::hash(testsupport::contents(path), QCryptographicHash::Sha256));
    }
    return files;
}

} // namespace

class tst_RenderOptions : public QObject
{
    Q_OBJECT

private slots:
    // What each option does to the design: the PNG it writes holds exactly
    // the pixels the renderer gives for the design the option describes.
    void optionsGiveTheirDesign_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ButtonDesign>("design");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("scale");

        const ButtonDesign start = startDesign();
        QTest::newRow("the wizard's start") << QStringList{} << start << 0 << 1;
        QTest::newRow("explicit defaults")
            << QStringList{"--set",  "Aqua Gel", "--style", "Aqua", "--line", "Line 1",  "--align", "center",
                           "--font", "Arial",    "--size",  "8.25", "--bold", "--color", "#000000"}
            << start << 0 << 1;

        ButtonDesign set = start;
        set.background = libraryStyle("Glass", "Blue");
        QTest::newRow("a set's first style") << QStringList{"--set", "Glass"} << set << 0 << 1;
        set.background = libraryStyle("Glass", "Red");
        QTest::newRow("set and style") << QStringList{"--set", "Glass", "--style", "Red"} << set << 0 << 1;

        ButtonDesign two = start;
        two.lines = {"Home", "", "Line 3"};
        two.lineCount = 2;
        two.alignment = render::Alignment::Left;
        QTest::newRow("two lines, the second empty, left")
            << QStringList{"--line", "Home", "--line", "", "--align", "left"} << two << 0 << 1;

        ButtonDesign three = start;
        three.lines = {"One", "Two", "Three"};
        three.lineCount = 3;
        three.alignment = render::Alignment::Right;
        QTest::newRow("three lines, right")
            << QStringList{"--line", "One", "--line", "Two", "--line", "Three", "--align", "right"} << three
            << 0 << 1;

        ButtonDesign font = start;
        font.lines[0] = "Effects";
        font.font = QFont("Liberation Serif");
        font.font.setPointSizeF(11.5);
        font.font.setItalic(true);
        font.font.setUnderline(true);
        font.font.setStrikeOut(true);
        QTest::newRow("a font with effects")
            << QStringList{"--line", "Effects",   "--font",   "Liberation Serif", "--size",
                           "11.5",   "--no-bold", "--italic", "--underline",      "--strikeout"}
            << font << 0 << 1;

        ButtonDesign colored = start;
        colored.color = QColor(0x12, 0x80, 0xfe);
        QTest::newRow("#rrggbb") << QStringList{"--color", "#1280fe"} << colored << 0 << 1;
        colored.color = Qt::white;
        QTest::newRow("a colour name") << QStringList{"--color", "white"} << colored << 0 << 1;

        ButtonDesign picture = start;
        picture.background = picture::loadPicture(testPicture("ico/python.ico")).image;
        QTest::newRow("an icon from disk")
            << QStringList{"--background", testPicture("ico/python.ico")} << picture << 0 << 1;
        picture.background = picture::loadPicture(testPicture("emf/test-007.emf")).image;
        QTest::newRow("a metafile from disk")
            << QStringList{"--background", testPicture("emf/test-007.emf")} << picture << 0 << 1;

        // The style's own 2x drawing at scale 2; scale 3 enlarges the 1x.
        ButtonDesign drawn = start;
        drawn.background2x = clitest::libraryStyle2x("Aqua Gel", "Aqua");
        QTest::newRow("scale 2") << QStringList{"--scale", "2"} << drawn << 0 << 2;
        QTest::newRow("scale 3") << QStringList{"--scale", "3"} << drawn << 0 << 3;
        QTest::newRow("pressed") << QStringList{"--states", "pressed"} << start << 2 << 1;
        QTest::newRow("disabled at 2x")
            << QStringList{"--states", "disabled", "--scale", "2"} << drawn << 3 << 2;
    }

    void optionsGiveTheirDesign()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ButtonDesign, design);
        QFETCH(int, state);
        QFETCH(int, scale);
        QVERIFY(!design.background.isNull());

        const QTemporaryDir folder;
        const auto run = runRender(arguments + QStringList{"-o", "b.png"}, folder.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QString name = "b";
        if (state != 0) {
            name += "-" + render::buttonStateName(static_cast<ButtonState>(state));
        }
        if (scale != 1) {
            name += QStringLiteral("@%1x").arg(scale);
        }
        const QImage written(folder.filePath(name + ".png"));
        QVERIFY2(!written.isNull(), qPrintable(QDir(folder.path()).entryList().join(' ')));
        const QImage expected = render::renderButtonState(design, static_cast<ButtonState>(state), scale);
        QCOMPARE(written.size(), design.background.size() * scale);
        QCOMPARE(testsupport::largestChannelDifference(written, expected), 0);
    }

    void statesAndScalesAreNamedAndDiffer()
    {
        const QTemporaryDir folder;
        const auto run = runRender({"--line", "Home", "--states", "normal,hover,pressed,disabled", "--scale",
                                    "1,2", "-o", "home.PNG"},
                                   folder.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QStringList expected{"home-disabled.PNG", "home-disabled@2x.PNG", "home-hover.PNG",
                                   "home-hover@2x.PNG", "home-pressed.PNG",     "home-pressed@2x.PNG",
                                   "home.PNG",          "home@2x.PNG"};
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
        const QMap<QString, QByteArray> files = digests(folder.path());
        QCOMPARE(QSet<QByteArray>(files.begin(), files.end()).size(), expected.size());
        for (const QString& name : expected) {
            const QImage image(folder.filePath(name));
            QCOMPARE(image.size(), name.contains("@2x") ? QSize(280, 72) : QSize(140, 36));
        }
    }

    // The same batch on one thread and on many: the same files, byte for
    // byte, and the same messages in the same order.
    void batchDoesNotDependOnThreads()
    {
        const QTemporaryDir folder;
        QByteArray csv = "name,line1,line2,line3,set,align,color\n";
        const QStringList sets{"Aqua Gel", "Brushed Metal", "Classic Bevel", "Flat Modern", "Glass", "Pill"};
        const QStringList aligns{"left", "center", "right"};
        for (int row = 0; row < 60; ++row) {
            csv += QStringLiteral("b%1,Row %1,Second,Third,%2,%3,#%4\n")
                       .arg(row)
                       .arg(sets.at(row % sets.size()), aligns.at(row % 3))
                       .arg(QString::number(0x101010 * (row % 16), 16).rightJustified(6, '0'))
                       .toUtf8();
            if (row % 17 == 5) {
                csv += "bad,\"unclosed\n";
            }
        }
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), csv));
        QMap<QString, QByteArray> first;
        QByteArray firstErrors;
        for (const char* jobs : {"1", "3", "8"}) {
            const QString out = folder.filePath(QStringLiteral("out%1").arg(jobs));
            QVERIFY(QDir().mkdir(out));
            const auto run = runRender({"--batch", "b.csv", "--out-dir", out, "--states", "normal,pressed",
                                        "--scale", "1,2", "--jobs", jobs},
                                       folder.path());
            QCOMPARE(run.exitCode, 1);
            const QMap<QString, QByteArray> files = digests(out);
            QCOMPARE(files.size(), 60 * 4);
            QByteArray errors = run.err;
            errors.replace(out.toUtf8(), "OUT");
            if (first.isEmpty()) {
                first = files;
                firstErrors = errors;
                // The refused rows; the others may warn of their contrast,
                // or of three lines cut off by a small style's edge.
                const QStringList lines = run.errorLines();
                QCOMPARE(std::count_if(lines.begin(), lines.end(),
                                       [](const QString& line) {
                                           return !line.contains("Caption hard to read") &&
                                                  !line.contains("Caption cut off");
                                       }),
                         4);
            } else {
                QCOMPARE(files, first);
                QCOMPARE(errors, firstErrors);
            }
        }
    }

    // Where the file system has no unnamed files, the threads take turns for
    // the named temporary: every file is still written, new or replacing one,
    // with the bytes written through unnamed files, and no temporary is left.
    void batchWithoutUnnamedFilesOnManyThreads()
    {
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), clitest::numberedRows(100)));
        const auto batchInto = [&folder](const QString& out, const QProcessEnvironment& environment) {
            return runRender(
                {"--batch", "b.csv", "--out-dir", out, "--states", "normal,hover", "--jobs", "8"},
                folder.path(), environment);
        };
        QVERIFY(QDir(folder.path()).mkdir("unnamed"));
        QVERIFY(QDir(folder.path()).mkdir("named"));
        const auto usual = batchInto("unnamed", QProcessEnvironment::systemEnvironment());
        QVERIFY2(usual.exitCode == 0, usual.err.constData());
        const QMap<QString, QByteArray> expected = digests(folder.filePath("unnamed"));
        QCOMPARE(expected.size(), 200);
        for (const char* round : {"new files", "replacing them"}) {
            const auto named = batchInto("named", convertertest::hookedEnvironment(true, false));
            QVERIFY2(named.exitCode == 0, qPrintable(round + QStringLiteral(": ") + named.err));
            QCOMPARE(digests(folder.filePath("named")), expected);
        }
    }

    // Columns of a row override the options; empty cells and missing lines
    // keep them.
    void rowsOverrideOptions()
    {
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), "name,line1,line2,style,bold,size\n"
                                                                 "plain,,,,,\n"
                                                                 "own,Mine,Too,Red,no,10\n"));
        const auto run = runRender(
            {"--batch", "b.csv", "--set", "Glass", "--line", "Given", "--format", "bmp"}, folder.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());

        ButtonDesign plain;
        plain.background = libraryStyle("Glass", "Blue");
        plain.lines[0] = "Given";
        // BMP drops the transparent corners onto white, as the converter does.
        const auto onWhite = [](const QImage& button) {
            QImage flat(button.size(), QImage::Format_ARGB32);
            flat.fill(Qt::white);
            QPainter painter(&flat);
            painter.drawImage(0, 0, button);
            return flat;
        };
        // Within one level: the flattening rounds on its own.
        const auto nearly = [&](const QString& file, const ButtonDesign& design) {
            const int difference = testsupport::largestChannelDifference(
                QImage(folder.filePath(file)), onWhite(render::renderButton(design)));
            return difference >= 0 && difference <= 1;
        };
        QVERIFY(nearly("plain.bmp", plain));

        ButtonDesign own = plain;
        own.background = libraryStyle("Glass", "Red");
        own.lines = {"Mine", "Too", ""};
        own.lineCount = 2;
        own.font.setBold(false);
        own.font.setPointSizeF(10);
        QVERIFY(nearly("own.bmp", own));
        QVERIFY(!nearly("own.bmp", plain));
    }

    // A batch that takes longer than a second says how far it is, on a
    // terminal only.
    void progressOnlyOnATerminal()
    {
        const QTemporaryDir folder;
        // Every state at 1x and 2x on one thread: several seconds here, so
        // that a machine a few times faster still takes over the second.
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), clitest::numberedRows(400)));
        const QStringList arguments{"--batch", "b.csv", "--states", "normal,hover,pressed,disabled",
                                    "--scale", "1,2",   "--jobs",   "1"};

        // A pseudo-terminal for standard output and error alike, without a shell.
        QProcess terminal;
        terminal.setWorkingDirectory(folder.path());
        terminal.start("/usr/bin/python3",
                       QStringList{"-c", "import pty, sys; sys.exit(pty.spawn(sys.argv[1:]) >> 8)",
                                   clitest::renderProgram()} +
                           arguments);
        QVERIFY(terminal.waitForFinished(120000));
        QCOMPARE(terminal.exitCode(), 0);
        const QByteArray shown = terminal.readAllStandardOutput();
        QVERIFY2(shown.contains("\rquorvelle-render: 400 of 400 buttons"), shown.right(200).constData());
        QVERIFY2(shown.endsWith("\r\033[K"), shown.right(40).constData()); // cleared at the end

        const auto quiet = runRender(arguments, folder.path());
        QCOMPARE(quiet.exitCode, 0);
        QCOMPARE(quiet.err, QByteArray());
    }

    // Nothing of a run lands under HOME, and nothing is left beside the
    // targets.
    void leavesNothingBehind()
    {
        const QString home = qEnvironmentVariable("HOME");
        const QStringList before =
            QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("b.csv"), "a,A\nb,B\n"));
        QCOMPARE(runRender({"--batch", "b.csv", "--scale", "1,2"}, folder.path()).exitCode, 0);
        QCOMPARE(runRender({"-o", "c.tga"}, folder.path()).exitCode, 0);
        QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"a.png", "a@2x.png", "b.csv", "b.png", "b@2x.png", "c.tga"}));
    }
};

QTEST_MAIN(tst_RenderOptions)
#include "tst_RenderOptions.moc"
