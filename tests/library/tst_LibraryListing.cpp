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

    // The user's own sets, under XDG_DATA_HOME, come after the shipped ones
    // whatever their names; one named as a shipped set is not listed, and
    // a name finds the folder the list shows.
    void usersOwnSetsFollowTheShipped()
    {
        const QTemporaryDir application;
        const QTemporaryDir data;
        for (const char* folder : {"Template/Wood", "Template/Brass"}) {
            QVERIFY(QDir(application.path()).mkpath(folder));
        }
        for (const char* folder : {"quorvelle/Template/Attic", "quorvelle/Template/wood",
                                   "quorvelle/Template/Wood", "quorvelle/Template/.hidden"}) {
            QVERIFY(QDir(data.path()).mkpath(folder));
        }
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const QList<library::ButtonSet> sets = library::allButtonSets(application.path());
        const QString folderOfAttic = library::setFolder(application.path(), "Attic");
        const QString folderOfWood = library::setFolder(application.path(), "Wood");
        const QString folderOfNone = library::setFolder(application.path(), "None");
        if (wasSet) {
            qputenv("XDG_DATA_HOME", saved);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }

        QStringList listed;
        for (const library::ButtonSet& set : sets) {
            listed.append(set.name + (set.own ? "*" : "") + " " + set.folder);
        }
        const QString shipped = application.path() + "/Template/";
        const QString own = data.path() + "/quorvelle/Template/";
        QCOMPARE(listed, (QStringList{"Brass " + shipped + "Brass", "Wood " + shipped + "Wood",
                                      "Attic* " + own + "Attic", "wood* " + own + "wood"}));
        QCOMPARE(folderOfAttic, own + "Attic");
        QCOMPARE(folderOfWood, shipped + "Wood");
        QCOMPARE(folderOfNone, shipped + "None");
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
