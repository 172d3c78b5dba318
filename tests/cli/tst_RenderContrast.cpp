// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The caption's contrast on the command line: the wizard's warning on
// standard error, and --color auto.

#include "RenderProgram.h"
#include "render/CaptionContrast.h"
#include "tests/support/FileCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using clitest::libraryStyle;
using clitest::runRender;

namespace {

const QString flat = QStringLiteral("Flat Modern");

// The warning the wizard shows for the style of flat with one line "Home" in
// color, or an empty string when it shows none.
QString wizardWarning(const QString& style, const QColor& color)
{
    render::ButtonDesign design;
    design.background = libraryStyle(flat, style);
    design.lines = {"Home", "", ""};
    design.color = color;
    const std::optional<double> worst = render::hardestToRead(render::captionContrast(design));
    return worst ? render::hardToReadWarning(*worst) : QString();
}

QStringList renderOptions(const QString& style, const QString& color, const QString& target)
{
    return {"--set", flat, "--style", style, "--line", "Home", "--color", color, "-o", target};
}

} // namespace

class tst_RenderContrast : public QObject
{
    Q_OBJECT

private slots:
    void warnsAsTheWizard_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("warns");
        QTest::newRow("black on dark") << "Midnight"
                                       << "black" << true;
        QTest::newRow("white on dark") << "Midnight"
                                       << "white" << false;
        QTest::newRow("black on light") << "Cloud"
                                        << "black" << false;
        QTest::newRow("white on light") << "Cloud"
                                        << "#fff" << true;
        QTest::newRow("auto on dark") << "Midnight"
                                      << "auto" << false;
        QTest::newRow("auto on light") << "Cloud"
                                       << "auto" << false;
    }

    // A warning, never a failure: the file is written and the status is 0.
    void warnsAsTheWizard()
    {
        QFETCH(QString, style);
        QFETCH(QString, color);
        QFETCH(bool, warns);
        const QTemporaryDir folder;
        const auto run = runRender(renderOptions(style, color, "home.png"), folder.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(folder.filePath("home.png")));
        if (!warns) {
            QCOMPARE(run.errorLines(), QStringList());
            return;
        }
        const QString warning = wizardWarning(style, QColor::fromString(color));
        QVERIFY(!warning.isEmpty());
        QCOMPARE(run.errorLines(), QStringList{"quorvelle-render: " + warning});
    }

    // auto writes the same file as the readable color named, and not the
    // other one's.
    void autoPicksTheReadableColor_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<QString>("other");
        QTest::newRow("dark") << "Midnight"
                              << "white"
                              << "black";
        QTest::newRow("light") << "Cloud"
                               << "black"
                               << "white";
        QTest::newRow("middle, yellow") << "Sunflower"
                                        << "black"
                                        << "white";
    }

    void autoPicksTheReadableColor()
    {
        QFETCH(QString, style);
        QFETCH(QString, readable);
        QFETCH(QString, other);
        const QTemporaryDir folder;
        for (const QString& color : {QStringLiteral("auto"), readable, other}) {
            const auto run = runRender(renderOptions(style, color, color + ".png"), folder.path());
            QVERIFY2(run.exitCode == 0, run.err.constData());
        }
        const QByteArray chosen = testsupport::contents(folder.filePath("auto.png"));
        QVERIFY(!chosen.isEmpty());
        QVERIFY(chosen == testsupport::contents(folder.filePath(readable + ".png")));
        QVERIFY(chosen != testsupport::contents(folder.filePath(other + ".png")));
    }

    // In a batch the warning names the row, a color cell may say auto, and a
    // row after the auto one gets its own color again.
    void batchRows()
    {
        const QTemporaryDir folder;
        QFile csv(folder.filePath("buttons.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("name,line1,style,color\n"
                  "light,Home,Cloud,black\n"
                  "dark,Home,Midnight,black\n"
                  "darkauto,Home,Midnight,AUTO\n"
                  "darkwhite,Home,Midnight,white\n"
                  "darkdefault,Home,Midnight,\n");
        csv.close();
        const auto run = runRender({"--set", flat, "--batch", "buttons.csv", "--jobs", "2"}, folder.path());
        QCOMPARE(run.exitCode, 0);
        const QString warning = "quorvelle-render: buttons.csv:%1: " + wizardWarning("Midnight", Qt::black);
        QCOMPARE(run.errorLines(), (QStringList{warning.arg(3), warning.arg(6)}));
        const QByteArray automatic = testsupport::contents(folder.filePath("darkauto.png"));
        QVERIFY(!automatic.isEmpty());
        QVERIFY(automatic == testsupport::contents(folder.filePath("darkwhite.png")));
    }
};

QTEST_MAIN(tst_RenderContrast)
#include "tst_RenderContrast.moc"
