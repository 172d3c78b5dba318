// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Which existing targets the wizard refuses to replace, before any converter
// runs: read-only files, directly or through a link; writable ones and new
// names pass.

#include "output/SaveTarget.h"
#include "tests/support/FileCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class tst_SaveTarget : public QObject
{
    Q_OBJECT
private slots:
    void readOnlyReason_data();
    void readOnlyReason();
};

void tst_SaveTarget::readOnlyReason_data()
{
    QTest::addColumn<int>("mode"); // of b.png; -1: no file
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason"); // empty: may be replaced

    const QString readOnly = QStringLiteral("that file is read-only.");
    QTest::newRow("writable") << 0644 << "b.png"
                              << "";
    QTest::newRow("private, writable by its owner") << 0600 << "b.png"
                                                    << "";
    // No write bit anywhere is read-only for every user, the super-user too.
    QTest::newRow("read-only") << 0444 << "b.png" << readOnly;
    QTest::newRow("no permissions at all") << 0000 << "b.png" << readOnly;
    QTest::newRow("read-only through a link") << 0444 << "link.png" << readOnly;
    QTest::newRow("writable through a link") << 0644 << "link.png"
                                             << "";
    QTest::newRow("new name") << -1 << "new.png"
                              << "";
    QTest::newRow("a link to nothing yet") << -1 << "link.png"
                                           << "";
    QTest::newRow("a folder is no file to refuse here") << -1 << "."
                                                        << "";
}

void tst_SaveTarget::readOnlyReason()
{
    QFETCH(int, mode);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("b.png"));
    if (mode >= 0) {
        QVERIFY(testsupport::writeFile(file, "old"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    }
    QVERIFY(QFile::link(QStringLiteral("b.png"), folder.filePath(QStringLiteral("link.png"))));
    const QString path = folder.filePath(target);

    const QString why = output::readOnlyReason(path);

    if (reason.isEmpty()) {
        QCOMPARE(why, QString());
    } else {
        QCOMPARE(why, QStringLiteral("The button was NOT saved: ") + reason + QLatin1Char('\n') + path);
    }
}

QTEST_GUILESS_MAIN(tst_SaveTarget)
#include "tst_SaveTarget.moc"
