// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Files replaced through a ReplacedFiles are held open past their rename and
// let go on its thread: the new files are complete and in place at once, and
// once it is gone no descriptor of this process is left open.

#include "converter/AtomicReplace.h"
#include "converter/ReplacedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

namespace {

int openDescriptors()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Descriptors of this process that name a removed file.
int heldRemovedFiles()
{
    int held = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFile::symLinkTarget(fds.filePath(fd)).endsWith(QStringLiteral(" (deleted)"))) {
            ++held;
        }
    }
    return held;
}

std::string contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(unreadable)");
}

} // namespace

class TestReplacedFiles : public QObject
{
    Q_OBJECT

private slots:
    void replacedFilesAreLetGo_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("existing");
        QTest::newRow("a few, held until the end") << 5 << true;
        QTest::newRow("more than it holds at once") << 300 << true;
        QTest::newRow("new files: nothing to hold") << 5 << false;
    }

    void replacedFilesAreLetGo()
    {
        QFETCH(int, files);
        QFETCH(bool, existing);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto path = [&](int file) { return folder.filePath(QStringLiteral("f%1.png").arg(file)); };
        if (existing) {
            for (int file = 0; file < files; ++file) {
                conv32::replaceFileAtomically(QFile::encodeName(path(file)).toStdString(), "old");
            }
        }
        const int before = openDescriptors();
        {
            conv32::ReplacedFiles replaced;
            for (int file = 0; file < files; ++file) {
                conv32::replaceFileAtomically(QFile::encodeName(path(file)).toStdString(),
                                              "new " + std::to_string(file), &replaced);
            }
            for (int file = 0; file < files; ++file) {
                QCOMPARE(contents(path(file)), "new " + std::to_string(file));
            }
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), files);
            // Fewer than it wakes its thread for are still held here.
            if (files < 32) {
                QCOMPARE(heldRemovedFiles(), existing ? files : 0);
            }
        }
        QCOMPARE(heldRemovedFiles(), 0);
        QCOMPARE(openDescriptors(), before);
    }
};

QTEST_GUILESS_MAIN(TestReplacedFiles)
#include "tst_ReplacedFiles.moc"
