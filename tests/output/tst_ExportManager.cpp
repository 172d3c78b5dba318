// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The export manager without the window: it says nothing itself but the one
// overwrite question, and reports how each way out ended as data.

#include "output/ExportManager.h"
#include "output/SaveTarget.h"
#include "platform/SharedDialog.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using output::ExportReport;
using Outcome = output::ExportReport::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {

render::ButtonDesign smallDesign()
{
    render::ButtonDesign design;
    design.background = QImage(40, 16, QImage::Format_RGB32);
    design.background.fill(Qt::darkCyan);
    design.lines.front() = QStringLiteral("Home");
    return design;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ExportManager : public QObject
{
    Q_OBJECT
private slots:
    void saveReportsWhatHappened_data();
    void saveReportsWhatHappened();
    void oneQuestionForEveryKindOfTarget_data();
    void oneQuestionForEveryKindOfTarget();
    void svgIsWrittenByTheProgramItself_data();
    void svgIsWrittenByTheProgramItself();
};

void tst_ExportManager::saveReportsWhatHappened_data()
{
    QTest::addColumn<QString>("name"); // empty: the dialog is canceled
    QTest::addColumn<bool>("withConverter");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message"); // %1: the converter's path
    QTest::newRow("canceled") << QString() << true << Outcome::Canceled << QString();
    QTest::newRow("format not supported")
        << "home.gif" << true << Outcome::Failed << QStringLiteral("That file format is not supported!");
    QTest::newRow("no converter") << "home.png" << false << Outcome::Failed
                                  << QStringLiteral("The converter program was not found:\n%1");
    QTest::newRow("saved") << "home.png" << true << Outcome::Saved
                           << QStringLiteral("The button has been saved!");
}

void tst_ExportManager::saveReportsWhatHappened()
{
    QFETCH(QString, name);
    QFETCH(bool, withConverter);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QTemporaryDir app;
    QTemporaryDir targets;
    const QString converter = app.filePath(QStringLiteral("conv32"));
    if (withConverter) {
        QVERIFY(QFile::link(testsupport::builtConverter(), converter));
    }
    testsupport::ScriptedDialogs dialogs;
    if (name.isEmpty()) {
        dialogs.cancelFileDialog();
    } else {
        dialogs.chooseFile(targets.filePath(name));
    }
    QWidget parent;
    platform::SharedDialog dialog;
    output::ExportManager exports(&parent, dialog, app.path());

    const ExportReport report = exports.save(smallDesign().background, smallDesign());
    QCOMPARE(report.outcome, outcome);
    QCOMPARE(report.message, message.contains(QStringLiteral("%1")) ? message.arg(converter) : message);
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(dialogs.unexpected().isEmpty());
    QCOMPARE(QDir(targets.path()).isEmpty(), outcome != Outcome::Saved);
}

void tst_ExportManager::oneQuestionForEveryKindOfTarget_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("standing"); // the file that stands in the target folder
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("declined");
    QTest::newRow("one file") << "save"
                              << "home.png"
                              << QStringLiteral("The file already exists, do you want to overwrite it?")
                              << QStringLiteral("The button was NOT saved!");
    QTest::newRow("the states") << "states"
                                << "home-pressed.png"
                                << QStringLiteral("The file home-pressed.png already exists, do you want to "
                                                  "overwrite it?")
                                << QStringLiteral("The buttons were NOT saved!");
    QTest::newRow("a web set") << "web"
                               << "buttons.css"
                               << QStringLiteral(
                                      "The folder already holds files of this set (buttons.css). Do "
                                      "you want to overwrite them?")
                               << QStringLiteral("The button was NOT saved!");
}

// Whatever stands in the way, one question titled "Overwrite File"; a No
// leaves every file as it was and is reported, not told.
void tst_ExportManager::oneQuestionForEveryKindOfTarget()
{
    QFETCH(QString, way);
    QFETCH(QString, standing);
    QFETCH(QString, question);
    QFETCH(QString, declined);
    QTemporaryDir app;
    QVERIFY(QFile::link(testsupport::builtConverter(), app.filePath(QStringLiteral("conv32"))));
    QTemporaryDir targets;
    const QString standingPath = targets.filePath(standing);
    {
        QFile file(standingPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("as it was");
    }
    testsupport::ScriptedDialogs dialogs;
    dialogs.chooseFile(targets.filePath(QStringLiteral("home.png")));
    dialogs.chooseFolder(targets.path());
    dialogs.answerMessage(platform::MessageAnswer::No);
    QWidget parent;
    platform::SharedDialog dialog;
    output::ExportManager exports(&parent, dialog, app.path());

    const ExportReport report = way == QStringLiteral("save")
                                    ? exports.save(smallDesign().background, smallDesign())
                                : way == QStringLiteral("states") ? exports.saveAllStates(smallDesign())
                                                                  : exports.saveForWeb(smallDesign());
    QCOMPARE(report.outcome, Outcome::Declined);
    QCOMPARE(report.message, declined);
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().constFirst().text, question);
    QCOMPARE(dialogs.messages().constFirst().title, QStringLiteral("Overwrite File"));
    QCOMPARE(dialogs.messages().constFirst().style, platform::MessageStyle::YesNo);
    QCOMPARE(QDir(targets.path()).entryList(QDir::Files), QStringList{standing});
    QCOMPARE(contents(standingPath), QByteArray("as it was"));
}

void tst_ExportManager::svgIsWrittenByTheProgramItself_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("save") << "save" << Outcome::Saved << QStringList{"home.svg"};
    QTest::newRow("the states") << "states" << Outcome::Saved
                                << QStringList{"home-disabled.svg", "home-hover.svg", "home-pressed.svg",
                                               "home.svg"};
    QTest::newRow("a web set") << "web" << Outcome::Saved
                               << QStringList{"Home-disabled.svg", "Home-hover.svg", "Home-pressed.svg",
                                              "Home.svg",          "buttons.css",    "buttons.html"};
    QTest::newRow("double size") << "double" << Outcome::Failed << QStringList{};
}

// "SVG" in the list of types: the file comes from the design, with no
// converter in the application folder at all.
void tst_ExportManager::svgIsWrittenByTheProgramItself()
{
    QFETCH(QString, way);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, files);
    QVERIFY(output::saveFilters().endsWith(QStringLiteral("SVG Files (*.svg)")));
    QTemporaryDir app;
    QTemporaryDir targets;
    testsupport::ScriptedDialogs dialogs;
    dialogs.chooseFile(targets.filePath(QStringLiteral("home.svg")));
    dialogs.chooseFolder(targets.path());
    QWidget parent;
    platform::SharedDialog dialog;
    output::ExportManager exports(&parent, dialog, app.path());

    const render::ButtonDesign design = smallDesign();
    const ExportReport report = way == QStringLiteral("save")     ? exports.save(design.background, design)
                                : way == QStringLiteral("states") ? exports.saveAllStates(design)
                                : way == QStringLiteral("web")
                                    ? exports.saveForWeb(design, web::SetPictures::Svg)
                                    : exports.saveDoubleSize(design);
    QCOMPARE(report.outcome, outcome);
    QCOMPARE(QDir(targets.path()).entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        if (name.endsWith(QLatin1String(".svg"))) {
            const QByteArray svg = contents(targets.filePath(name));
            QVERIFY2(svg.startsWith("<svg ") && svg.contains("<title>Home</title>"), qPrintable(name));
        }
    }
    QVERIFY(dialogs.unexpected().isEmpty());
}

QTEST_MAIN(tst_ExportManager)
#include "tst_ExportManager.moc"
