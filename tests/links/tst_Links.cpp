// The guide, web, e-mail and credit links: what each hands to the desktop,
// the messages of OpenUrl, where the guide is looked for, and that no link
// leaves a file behind.

#include "links/Addresses.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/PictureBox.h"
#include "shell/frmMain.h"
#include "tests/links/FolderSnapshot.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testsupport::AppFolder;
using testsupport::ScriptedDialogs;

namespace {

const QStringList allLinks{"cmdUsersGuide", "cmdWeb", "cmdEmail", "Label10", "Label11", "Picture2"};

// Clicks a link control the way the user does: on its page, with the mouse.
void clickLink(frmMain& form, const QString& control)
{
    const bool onStartPage = control.startsWith(QLatin1String("cmd"));
    form.tabMain->setTab(onStartPage ? 0 : 4);
    QWidget* widget = nullptr;
    if (control == "cmdUsersGuide") {
        widget = form.cmdUsersGuide;
    } else if (control == "cmdWeb") {
        widget = form.cmdWeb;
    } else if (control == "cmdEmail") {
        widget = form.cmdEmail;
    } else if (control == "Label10") {
        widget = form.Label10;
    } else if (control == "Label11") {
        widget = form.Label11;
    } else if (control == "Picture2") {
        widget = form.Picture2;
    }
    QVERIFY2(widget != nullptr, qPrintable(control));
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
    void openUrlFailures_data();
    void openUrlFailures();
    void startPageLinksShowNoMessageOfTheirOwn();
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

    QTest::newRow("Users Guide") << "cmdUsersGuide"
                                 << "guide";
    QTest::newRow("Go to Web") << "cmdWeb" << links::productWebSite;
    QTest::newRow("Send Email") << "cmdEmail" << QStringLiteral("mailto:") + links::supportEmail;
    QTest::newRow("Graphics Conversion By") << "Label10" << links::converterMakerWebSite;
    QTest::newRow("converter maker's name") << "Label11" << links::converterMakerWebSite;
    QTest::newRow("converter maker's logo") << "Picture2" << links::converterMakerWebSite;
}

void tst_Links::eachLinkOpensItsAddress()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    ScriptedDialogs dialogs;
    frmMain form(app.path());
    form.Form_Load();

    clickLink(form, control);

    const QUrl address = expected == "guide" ? guideIn(app.path()) : QUrl(expected);
    QCOMPARE(dialogs.opened(), QList<QUrl>{address});
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join("; ")));
    if (control == "cmdEmail") {
        QCOMPARE(address.scheme(), QStringLiteral("mailto"));
        QCOMPARE(address.path(), links::supportEmail);
    }
}

void tst_Links::openUrlFailures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("attempted");

    for (const QString& control :
         {QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Picture2")}) {
        QTest::addRow("%s, no browser", qPrintable(control))
            << control << QString() << true << "Could not find associated Browser"
            << "Browser Not Found" << false;
        QTest::addRow("%s, browser fails to start", qPrintable(control))
            << control << "test-browser" << false << "Web Page not Opened"
            << "URL Failed" << true;
    }
}

void tst_Links::openUrlFailures()
{
    QFETCH(QString, control);
    QFETCH(QString, browser);
    QFETCH(bool, startSucceeds);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(bool, attempted);
    AppFolder app;
    ScriptedDialogs dialogs;
    dialogs.setWebBrowser(browser);
    dialogs.setOpenExternalSucceeds(startSucceeds);
    dialogs.answerMessage(platform::msgbox::ok);
    frmMain form(app.path());
    form.Form_Load();

    clickLink(form, control);

    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().at(0).text, text);
    QCOMPARE(dialogs.messages().at(0).caption, caption);
    QCOMPARE(dialogs.messages().at(0).style, platform::msgbox::exclamation);
    QCOMPARE(dialogs.opened(), attempted ? QList<QUrl>{QUrl(links::converterMakerWebSite)} : QList<QUrl>{});
    QVERIFY(dialogs.unexpected().isEmpty());
}

void tst_Links::startPageLinksShowNoMessageOfTheirOwn()
{
    // The Start page hands its address over and leaves failures to the
    // program that handles it; it does not ask for a browser first.
    AppFolder app;
    ScriptedDialogs dialogs;
    dialogs.setWebBrowser(QString());
    dialogs.setOpenExternalSucceeds(false);
    frmMain form(app.path());
    form.Form_Load();

    for (const QString& control :
         {QStringLiteral("cmdUsersGuide"), QStringLiteral("cmdWeb"), QStringLiteral("cmdEmail")}) {
        clickLink(form, control);
    }

    QCOMPARE(dialogs.opened().size(), 3);
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(form.isVisible());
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
    frmMain form(app.path());
    form.Form_Load();
    clickLink(form, QStringLiteral("cmdUsersGuide"));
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
    frmMain form(appDir);
    form.Form_Load();
    clickLink(form, QStringLiteral("cmdUsersGuide"));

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
    frmMain form(app.path());
    form.Form_Load();
    const QStringList folders{app.path(), QDir::homePath(), QDir::tempPath(), workingFolder.path()};
    QList<QMap<QString, QByteArray>> snapshots;
    for (const QString& folder : folders) {
        snapshots.append(linktests::snapshot(folder));
    }

    for (const QString& browser : {QStringLiteral("test-browser"), QString()}) {
        dialogs.setWebBrowser(browser);
        for (const QString& control : allLinks) {
            if (browser.isEmpty() && !control.startsWith(QLatin1String("cmd"))) {
                dialogs.answerMessage(platform::msgbox::ok); // "Browser Not Found"
            }
            clickLink(form, control);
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
