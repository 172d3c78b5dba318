// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "library/TemplateLibrary.h"
#include "tests/support/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_LibraryListing : public QObject
{
    Q_OBJECT

private slots:
    // Folders are sets, plain files and hidden entries are not; the order
    // ignores case, with a stable order between names that differ only in it.
    void setsAreTheVisibleFolders()
    {
        const QTemporaryDir root;
        for (const char* folder : {"Wood", "aqua", "Aqua", ".hidden", "Brass"}) {
            QVERIFY(QDir(root.path()).mkdir(folder));
        }
        QVERIFY(testsupport::writeFile(root.filePath("readme.txt"), {}));
        QVERIFY(testsupport::writeFile(root.filePath("Plain"), {}));
        QVERIFY(QFile::link(root.filePath("Wood"), root.filePath("Linked")));
        QCOMPARE(library::buttonSets(root.path()), (QStringList{"Aqua", "aqua", "Brass", "Linked", "Wood"}));
    }

    void styleNames_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("names with a dot are not styles")
            << QStringList{"Blue", "blue.bmp", "Red"} << QStringList{} << QStringList{"Blue", "Red"};
        QTest::newRow("order ignores case")
            << QStringList{"cherry", "Banana", "apple", "Apricot"} << QStringList{}
            << QStringList{"apple", "Apricot", "Banana", "cherry"};
        QTest::newRow("hidden files and sub-folders are not styles")
            << QStringList{".secret", "Shown"} << QStringList{"Folder", ".cache"} << QStringList{"Shown"};
        QTest::newRow("a trailing dot counts as a dot")
            << QStringList{"Trail.", "Plain"} << QStringList{} << QStringList{"Plain"};
        QTest::newRow("spaces and non-ASCII names stay as they are")
            << QStringList{"Grün Glas", "Ölig"} << QStringList{} << QStringList{"Grün Glas", "Ölig"};
    }

    void styleNames()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, listed);
        const QTemporaryDir set;
        for (const QString& name : files) {
            QVERIFY(testsupport::writeFile(set.filePath(name), {}));
        }
        for (const QString& name : folders) {
            QVERIFY(QDir(set.path()).mkdir(name));
        }
        QCOMPARE(library::styles(set.path()), listed);
    }

    void missingFoldersListNothing()
    {
        QCOMPARE(library::buttonSets(QStringLiteral("/nonexistent/Template")), QStringList());
        QCOMPARE(library::styles(QStringLiteral("/nonexistent/Template/Set")), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_LibraryListing)
#include "tst_LibraryListing.moc"
