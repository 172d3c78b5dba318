// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The export manager without the window: it says nothing itself but the one
// overwrite question, and reports how each way out ended as data.

#include "output/ExportManager.h"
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

    const ExportReport report = exports.save(smallDesign().background);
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

    const ExportReport report = way == QStringLiteral("save")     ? exports.save(smallDesign().background)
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

QTEST_MAIN(tst_ExportManager)
#include "tst_ExportManager.moc"
