// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The guide, web, e-mail and credit links: what each hands to the desktop,
// the messages when no program opens it, where the guide is looked for, and that no link
// leaves a file behind.

#include "links/Addresses.h"
#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "shell/MainWindow.h"
#include "tests/links/FolderSnapshot.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

using testsupport::AppFolder;
using testsupport::ScriptedDialogs;

namespace {

const QStringList startPageLinks{"usersGuideButton", "webSiteButton", "emailButton"};
const QStringList converterCredit{"converterCredit", "converterName", "converterLogo"};
const QStringList allLinks = startPageLinks + converterCredit;

// Clicks a link control the way the user does: on its page, with the mouse.
void clickLink(MainWindow& window, const QString& control)
{
    pages(window)->setCurrentPage(startPageLinks.contains(control) ? 0 : 4);
    QWidget* widget = part(window, control);
    QVERIFY2(widget->isVisible(), qPrintable(control + " is not on show"));
    QTest::mouseClick(widget, Qt::LeftButton);
}

QUrl guideIn(const QString& folder)
{
    return QUrl::fromLocalFile(folder + QStringLiteral("/Button.rtf"));
}

} // namespace

class tst_Links : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eachLinkOpensItsAddress_data();
    void eachLinkOpensItsAddress();
    void webPageFailures_data();
    void webPageFailures();
    void creditLinksArePressedAsLinks();
    void guideComesFromTheApplicationFolder();
    void builtGuideIsInTheApplicationFolder();
    void linksCreateNoFile();

private:
    // A temporary location of this test's own, so that the file checks see
    // no other test's files.
    QTemporaryDir m_temp;
};

void tst_Links::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void tst_Links::eachLinkOpensItsAddress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected"); // "guide" stands for the guide in the app folder

    QTest::newRow("Users Guide") << "usersGuideButton"
                                 << "guide";
    QTest::newRow("Go to Web") << "webSiteButton" << links::productWebSite;
    QTest::newRow("Send Email") << "emailButton" << QStringLiteral("mailto:") + links::supportEmail;
    QTest::newRow("Graphics Conversion By") << "converterCredit" << links::converterMakerWebSite;
    QTest::newRow("converter maker's name") << "converterName" << links::converterMakerWebSite;
    QTest::newRow("converter maker's logo") << "converterLogo" << links::converterMakerWebSite;
}

void tst_Links::eachLinkOpensItsAddress()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();

    clickLink(window, control);

    const QUrl address = expected == "guide" ? guideIn(app.path()) : QUrl(expected);
    QCOMPARE(dialogs.opened(), QList<QUrl>{address});
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join("; ")));
    if (control == "emailButton") {
        QCOMPARE(address.scheme(), QStringLiteral("mailto"));
        QCOMPARE(address.path(), links::supportEmail);
    }
}

void tst_Links::webPageFailures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("noProgram"); // the opener starts, then finds no program
    QTest::addColumn<QString>("text");   // empty: nothing is said
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("attempted");

    const QString noBrowser = QStringLiteral("Could not find associated Browser");
    for (const QString& control : converterCredit) {
        QTest::addRow("%s, no browser", qPrintable(control))
            << control << QString() << true << false << noBrowser << "Browser Not Found" << false;
        QTest::addRow("%s, browser fails to start", qPrintable(control))
            << control << "test-browser" << false << false << "Web Page not Opened"
            << "URL Failed" << true;
        QTest::addRow("%s, the named browser is gone", qPrintable(control))
            << control << "test-browser" << true << true << noBrowser << "Browser Not Found" << true;
    }
    // The Start page does not ask for a browser first: it hands its address
    // over and leaves failures to the program that handles it, but says so
    // when there is no such program at all.
    const QMap<QString, QPair<QString, QString>> nothingFor{
        {"usersGuideButton",
         {QStringLiteral("No program was found that opens the user's guide, %1."), "Guide Not Opened"}},
        {"webSiteButton", {noBrowser, "Browser Not Found"}},
        {"emailButton",
         {QStringLiteral("No e-mail program was found to write to %1.").arg(links::supportEmail),
          "E-mail Not Sent"}}};
    for (const QString& control : startPageLinks) {
        const auto& [text, title] = nothingFor.value(control);
        QTest::addRow("%s, opened without a browser", qPrintable(control))
            << control << QString() << true << false << QString() << QString() << true;
        QTest::addRow("%s, no opener", qPrintable(control))
            << control << "test-browser" << false << false << text << title << true;
        QTest::addRow("%s, no program", qPrintable(control))
            << control << "test-browser" << true << true << text << title << true;
    }
}

void tst_Links::webPageFailures()
{
    QFETCH(QString, control);
    QFETCH(QString, browser);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, noProgram);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, attempted);
    AppFolder app;
    ScriptedDialogs dialogs;
    dialogs.setWebBrowser(browser);
    dialogs.setOpenExternalSucceeds(startSucceeds);
    dialogs.setNoProgramFound(noProgram);
    if (!text.isEmpty()) {
        dialogs.answerMessage(platform::MessageAnswer::Ok);
    }
    MainWindow window(app.path());
    window.start();

    clickLink(window, control);

    const QUrl address = control == "usersGuideButton" ? guideIn(app.path())
                         : control == "webSiteButton"  ? QUrl(links::productWebSite)
                         : control == "emailButton"    ? QUrl("mailto:" + links::supportEmail)
                                                       : QUrl(links::converterMakerWebSite);
    if (text.isEmpty()) {
        QVERIFY(dialogs.messages().isEmpty());
    } else {
        QCOMPARE(dialogs.messages().size(), 1);
        QCOMPARE(dialogs.messages().at(0).text, text.contains("%1") ? text.arg(address.toLocalFile()) : text);
        QCOMPARE(dialogs.messages().at(0).title, title);
        QCOMPARE(dialogs.messages().at(0).style, platform::MessageStyle::Warning);
    }
    QCOMPARE(dialogs.opened(), attempted ? QList<QUrl>{address} : QList<QUrl>{});
    QVERIFY(dialogs.unexpected().isEmpty());
    QVERIFY(window.isVisible());
}

// A screen reader finds each part of the credit as a link and presses it
// through its action, as a click would.
void tst_Links::creditLinksArePressedAsLinks()
{
    AppFolder app;
    ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();
    pages(window)->setCurrentPage(4);
    for (const QString& control : converterCredit) {
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(part(window, control));
        QVERIFY(link != nullptr);
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY2(!link->text(QAccessible::Name).isEmpty(), qPrintable(control));
        QVERIFY(link->actionInterface() != nullptr);
        QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(dialogs.opened(), QList<QUrl>(converterCredit.size(), QUrl(links::converterMakerWebSite)));
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_Links::guideComesFromTheApplicationFolder()
{
    AppFolder app;
    const QString guide = app.addFile(QStringLiteral("Button.rtf"), "{\\rtf1 the real guide}");
    // The working folder holds a guide of the same name that must not be taken.
    QTemporaryDir elsewhere;
    QFile decoy(elsewhere.path() + QStringLiteral("/Button.rtf"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.write("{\\rtf1 a stranger}");
    decoy.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();
    clickLink(window, QStringLiteral("usersGuideButton"));
    QDir::setCurrent(before);

    QCOMPARE(dialogs.opened().size(), 1);
    const QUrl opened = dialogs.opened().at(0);
    QVERIFY(opened.isLocalFile());
    QCOMPARE(opened.toLocalFile(), guide);
    QVERIFY(QFileInfo(opened.toLocalFile()).isAbsolute());
    QVERIFY(QFileInfo::exists(opened.toLocalFile()));
}

void tst_Links::builtGuideIsInTheApplicationFolder()
{
    // The build writes the guide beside the program; the button finds it there.
    const QString appDir = qEnvironmentVariable("QUORVELLE_APP_DIR");
    QVERIFY2(!appDir.isEmpty(), "QUORVELLE_APP_DIR is not set");
    ScriptedDialogs dialogs;
    MainWindow window(appDir);
    window.start();
    clickLink(window, QStringLiteral("usersGuideButton"));

    QCOMPARE(dialogs.opened(), QList<QUrl>{guideIn(appDir)});
    QFile guide(dialogs.opened().at(0).toLocalFile());
    QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
    const QByteArray rtf = guide.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("Adding a button set of your own"));
    QVERIFY(rtf.contains("Tips for good buttons"));
}

void tst_Links::linksCreateNoFile()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addFile(QStringLiteral("Button.rtf"), "{\\rtf1 guide}");
    QTemporaryDir workingFolder;
    // A user's own file of the name a probe document might take stays as it is.
    for (const QString& folder : {QDir::homePath(), QDir::tempPath(), workingFolder.path()}) {
        QFile own(folder + QStringLiteral("/temphtm.HTM"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("<p>mine</p>\n");
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder.path()));

    ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();
    const QStringList folders{app.path(), QDir::homePath(), QDir::tempPath(), workingFolder.path()};
    QList<QMap<QString, QByteArray>> snapshots;
    for (const QString& folder : folders) {
        snapshots.append(linktests::snapshot(folder));
    }

    for (const QString& browser : {QStringLiteral("test-browser"), QString()}) {
        dialogs.setWebBrowser(browser);
        for (const QString& control : allLinks) {
            if (browser.isEmpty() && !control.startsWith(QLatin1String("cmd"))) {
                dialogs.answerMessage(platform::MessageAnswer::Ok); // "Browser Not Found"
            }
            clickLink(window, control);
        }
    }
    QDir::setCurrent(before);

    QCOMPARE(dialogs.opened().size(), 9); // six with a browser, the three Start-page links without
    QCOMPARE(dialogs.messages().size(), 3);
    QVERIFY(dialogs.unexpected().isEmpty());
    for (qsizetype i = 0; i < folders.size(); ++i) {
        QCOMPARE(linktests::snapshot(folders.at(i)), snapshots.at(i));
    }
}

QTEST_MAIN(tst_Links)
#include "tst_Links.moc"
