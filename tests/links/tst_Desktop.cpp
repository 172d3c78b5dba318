// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The real desktop hand-offs, with stand-ins for xdg-open and xdg-mime put
// first on the search path: what they are given, that nothing waits for the
// program started, how the web browser is found, and that finding it writes
// nothing. Opening needs a platform with desktop services, so the test runs
// under an X server of its own.

#include "platform/Desktop.h"
#include "tests/links/FolderSnapshot.h"
#include "tests/support/FileCheck.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

void writeScript(const QString& path, const QByteArray& body)
{
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body);
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Sets an environment variable for the object's lifetime.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name)) {
            m_old = qgetenv(name);
        }
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_old) {
            qputenv(m_name, *m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

} // namespace

class tst_Desktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingToOpenWith();
    void opensWithoutWaiting_data();
    void opensWithoutWaiting();
    void openerThatFindsNoProgramIsHeard_data();
    void openerThatFindsNoProgramIsHeard();
    void findsTheWebBrowser_data();
    void findsTheWebBrowser();
    void stuckLookupMeansNoBrowser();
    void realLookupWritesNothing();

private:
    QTemporaryDir m_bin; // stand-ins for the desktop's commands
    QTemporaryDir m_scratch;
    QByteArray m_systemPath;
};

void tst_Desktop::initTestCase()
{
    QVERIFY(m_bin.isValid() && m_scratch.isValid());
    m_systemPath = qgetenv("PATH");
}

void tst_Desktop::nothingToOpenWith()
{
    // No xdg-open and no browser anywhere on the search path.
    const ScopedEnv path("PATH", QFile::encodeName(m_bin.path()));
    const ScopedEnv browser("BROWSER", QByteArray());
    QVERIFY(!platform::openExternal(QUrl(QStringLiteral("https://www.quorvelle.example/"))));
    QVERIFY(!platform::openExternal(QUrl(QStringLiteral("mailto:support@quorvelle.example"))));
    QVERIFY(!platform::openExternal(QUrl()));
}

void tst_Desktop::opensWithoutWaiting_data()
{
    QTest::addColumn<QUrl>("address");
    QTest::newRow("web site") << QUrl(QStringLiteral("https://www.quorvelle.example/"));
    QTest::newRow("mailto") << QUrl(QStringLiteral("mailto:support@quorvelle.example"));
    QTest::newRow("document with a space")
        << QUrl::fromLocalFile(m_scratch.path() + QStringLiteral("/My Guide.rtf"));
}

void tst_Desktop::opensWithoutWaiting()
{
    QFETCH(QUrl, address);
    const QString log = m_scratch.filePath(QStringLiteral("opened"));
    const QString release = m_scratch.filePath(QStringLiteral("release"));
    const QString finished = m_scratch.filePath(QStringLiteral("finished"));
    for (const QString& file : {log, release, finished}) {
        QFile::remove(file);
    }
    // The stand-in records its arguments, then keeps running until released.
    writeScript(m_bin.filePath(QStringLiteral("xdg-open")),
                "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + QFile::encodeName(log) +
                    "'; done\n"
                    "i=0; while [ ! -e '" +
                    QFile::encodeName(release) +
                    "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                    "touch '" +
                    QFile::encodeName(finished) + "'\n");
    const ScopedEnv path("PATH", QFile::encodeName(m_bin.path()) + ':' + m_systemPath);

    QVERIFY(platform::openExternal(address));

    QTRY_COMPARE(testsupport::contents(log), address.toEncoded() + '\n');
    // Back here while the handler is still running: nothing waited for it.
    QVERIFY(!QFile::exists(finished));
    QFile(release).open(QIODevice::WriteOnly);
    QTRY_VERIFY(QFile::exists(finished));
}

void tst_Desktop::openerThatFindsNoProgramIsHeard_data()
{
    QTest::addColumn<int>("status"); // xdg-open's
    QTest::addColumn<bool>("heard");
    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no method available") << 3 << true;
    // A program that started and failed says so itself.
    QTest::newRow("the program failed") << 4 << false;
    QTest::newRow("file not found") << 2 << false;
}

void tst_Desktop::openerThatFindsNoProgramIsHeard()
{
    QFETCH(int, status);
    QFETCH(bool, heard);
    writeScript(m_bin.filePath(QStringLiteral("xdg-open")),
                "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit " +
                    QByteArray::number(status) + "\n");
    const ScopedEnv path("PATH", QFile::encodeName(m_bin.path()) + ':' + m_systemPath);
    int calls = 0;
    {
        QObject owner;
        QVERIFY(platform::openExternal(QUrl(QStringLiteral("mailto:support@quorvelle.example")), &owner,
                                       [&calls] { ++calls; }));
        // The opener is the owner's until it has ended and been heard.
        QCOMPARE(owner.findChildren<QProcess*>().size(), 1);
        QTRY_COMPARE(owner.findChildren<QProcess*>().size(), 0);
    }
    QCOMPARE(calls, heard ? 1 : 0);

    // An owner closed before the opener ends hears nothing, and waits for nothing.
    writeScript(m_bin.filePath(QStringLiteral("xdg-open")), "sleep 30\nexit 3\n");
    {
        QObject owner;
        QVERIFY(platform::openExternal(QUrl(QStringLiteral("https://www.quorvelle.example/")), &owner,
                                       [&calls] { ++calls; }));
    }
    QCoreApplication::processEvents();
    QCOMPARE(calls, heard ? 1 : 0);
}

void tst_Desktop::findsTheWebBrowser_data()
{
    QTest::addColumn<QByteArray>("xdgMime"); // script body; empty: no xdg-mime at all
    QTest::addColumn<QString>("browserVariable");
    QTest::addColumn<QStringList>("programs"); // further commands on the search path
    QTest::addColumn<QString>("expected");

    const QByteArray answer = "case \"$3\" in\n"
                              "  x-scheme-handler/https) echo https-browser.desktop ;;\n"
                              "  text/html) echo html-browser.desktop ;;\n"
                              "esac\n";
    const QByteArray htmlOnly = "[ \"$3\" = text/html ] && echo html-browser.desktop\nexit 0\n";
    const QByteArray silent = "exit 0\n";
    const QByteArray failing = "echo broken-answer.desktop; exit 1\n";

    QTest::newRow("https handler") << answer << QString() << QStringList() << "https-browser.desktop";
    QTest::newRow("only an html handler") << htmlOnly << QString() << QStringList() << "html-browser.desktop";
    QTest::newRow("no default, BROWSER set")
        << silent << "my-browser %s" << QStringList{"my-browser"} << "my-browser %s";
    QTest::newRow("no default, BROWSER names nothing")
        << silent << "not-installed" << QStringList() << QString();
    QTest::newRow("failing look-up") << failing << QString() << QStringList() << QString();
    QTest::newRow("no xdg-mime, x-www-browser")
        << QByteArray() << QString() << QStringList{"x-www-browser"} << "x-www-browser";
    QTest::newRow("no xdg-mime, BROWSER list")
        << QByteArray() << "gone:my-browser" << QStringList{"my-browser"} << "my-browser";
    QTest::newRow("nothing at all") << QByteArray() << QString() << QStringList() << QString();
}

void tst_Desktop::findsTheWebBrowser()
{
    QFETCH(QByteArray, xdgMime);
    QFETCH(QString, browserVariable);
    QFETCH(QStringList, programs);
    QFETCH(QString, expected);
    QTemporaryDir bin;
    const QString queries = m_scratch.filePath(QStringLiteral("queries"));
    QFile::remove(queries);
    if (!xdgMime.isEmpty()) {
        writeScript(bin.filePath(QStringLiteral("xdg-mime")),
                    "echo \"$*\" >> '" + QFile::encodeName(queries) + "'\n" + xdgMime);
    }
    for (const QString& program : programs) {
        writeScript(bin.filePath(program), "exit 0\n");
    }
    // Only the stand-ins can be found; the shell itself is started by path.
    const ScopedEnv path("PATH", QFile::encodeName(bin.path()));
    const ScopedEnv browser("BROWSER", browserVariable.toLocal8Bit());
    const ScopedEnv defaultBrowser("DEFAULT_BROWSER", QByteArray());

    QCOMPARE(platform::webBrowser(), expected);
    if (!xdgMime.isEmpty()) {
        // Asked with separate arguments, the https scheme first.
        QCOMPARE(testsupport::contents(queries).split('\n').first(),
                 QByteArray("query default x-scheme-handler/https"));
    }
}

void tst_Desktop::stuckLookupMeansNoBrowser()
{
    QTemporaryDir bin;
    writeScript(bin.filePath(QStringLiteral("xdg-mime")), "exec sleep 30\n");
    writeScript(bin.filePath(QStringLiteral("x-www-browser")), "exit 0\n");
    const ScopedEnv path("PATH", QFile::encodeName(bin.path()) + ':' + m_systemPath);
    // A desktop that does not answer gets no second question; the window
    // must not freeze on it.
    QCOMPARE(platform::webBrowser(), QString());
}

void tst_Desktop::realLookupWritesNothing()
{
    QTemporaryDir working;
    // A temporary location of its own, so that other tests' files do not count.
    QTemporaryDir temp;
    const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    const QStringList folders{QDir::homePath(), temp.path(), working.path()};
    QList<QMap<QString, QByteArray>> snapshots;
    for (const QString& folder : folders) {
        snapshots.append(linktests::snapshot(folder));
    }

    const QString found = platform::webBrowser();
    qInfo("this desktop's web browser: %s", found.isEmpty() ? "none" : qPrintable(found));
    QDir::setCurrent(before);

    for (qsizetype i = 0; i < folders.size(); ++i) {
        QCOMPARE(linktests::snapshot(folders.at(i)), snapshots.at(i));
    }
}

int main(int argc, char* argv[])
{
    const testsupport::XvfbServer xvfb;
    if (xvfb.display().isEmpty()) {
        qFatal("Xvfb could not be started");
    }
    qputenv("DISPLAY", xvfb.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QApplication app(argc, argv);
        tst_Desktop test;
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_Desktop.moc"
