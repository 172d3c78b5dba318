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

    void stylesAreTheVisibleFilesWithoutADot()
    {
        const QTemporaryDir set;
        for (const char* file : {"Red", "blue.bmp", "Blue", ".Grey", "green", "Teal Wide"}) {
            QVERIFY(testsupport::writeFile(set.filePath(file), {}));
        }
        QVERIFY(QDir(set.path()).mkdir("Folder"));
        QCOMPARE(library::styles(set.path()), (QStringList{"Blue", "green", "Red", "Teal Wide"}));
    }

    void missingFoldersListNothing()
    {
        QCOMPARE(library::buttonSets(QStringLiteral("/nonexistent/Template")), QStringList());
        QCOMPARE(library::styles(QStringLiteral("/nonexistent/Template/Set")), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_LibraryListing)
#include "tst_LibraryListing.moc"
