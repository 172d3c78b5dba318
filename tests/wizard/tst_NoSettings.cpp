// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// After a run that used every real dialog, nothing new exists under HOME, nor
// in the temporary folder. The same run without the program's guard shows the
// check can see what Qt's dialogs write.

#include "tests/support/AppFolder.h"
#include "tests/support/FileCheck.h"
#include "tests/support/SessionBus.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_NoSettings : public QObject
{
    Q_OBJECT
private slots:
    void nothingNewUnderHome_data();
    void nothingNewUnderHome();
};

void tst_NoSettings::nothingNewUnderHome_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::newRow("as the program runs") << true;
    QTest::newRow("without the guard Qt writes its history") << false;
}

void tst_NoSettings::nothingNewUnderHome()
{
    QFETCH(bool, guarded);
    testsupport::AppFolder app;
    app.addStyle(QStringLiteral("Plain"), QStringLiteral("Style"),
                 testsupport::AppFolder::solid(90, 30, Qt::blue));
    const QString toOpen = app.path() + QStringLiteral("/open-me.bmp");
    QVERIFY(testsupport::AppFolder::solid(90, 30, Qt::blue).save(toOpen, "BMP"));

    // The real converter beside the wizard, when it was built, so the save
    // goes all the way.
    const QString converter = qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/conv32");
    if (QFileInfo(converter).isExecutable()) {
        QVERIFY(QFile::copy(converter, app.path() + QStringLiteral("/conv32")));
        QFile(app.path() + QStringLiteral("/conv32"))
            .setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    }

    QTemporaryDir scratch;
    const QString home = scratch.path() + QStringLiteral("/home");
    const QString temp = scratch.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(temp));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        environment.remove(QLatin1StringView(variable));
    }
    // A bus of its own: without one, libdbus may start one and note it
    // under HOME, which is not the program's doing.
    const testsupport::SessionBus bus;
    QVERIFY2(!bus.address().isEmpty(), "dbus-daemon gave no address");
    bus.addTo(environment);
    run.setProcessEnvironment(environment);
    QStringList arguments{app.path(), toOpen};
    if (!guarded) {
        arguments << QStringLiteral("--without-guard");
    }
    run.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dialogDriver"), arguments);
    // The driver ends itself when a dialog does not come; this is the backstop.
    if (!run.waitForFinished(180000)) {
        run.kill();
        run.waitForFinished();
        QFAIL(run.readAllStandardError().constData());
    }
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());

    if (QFileInfo::exists(app.path() + QStringLiteral("/conv32"))) {
        QVERIFY(QFileInfo(app.path() + QStringLiteral("/saved.png")).size() > 0);
    }

    const QStringList underHome = testsupport::entriesBelow(home);
    if (guarded) {
        QVERIFY2(underHome.isEmpty(), qPrintable(underHome.join(' ')));
        const QStringList underTemp = testsupport::entriesBelow(temp);
        QVERIFY2(underTemp.isEmpty(), qPrintable(underTemp.join(' ')));
    } else {
        QVERIFY2(underHome.contains(QStringLiteral("/.config/QtProject.conf")),
                 qPrintable(underHome.join(' ')));
    }
}

QTEST_MAIN(tst_NoSettings)
#include "tst_NoSettings.moc"
