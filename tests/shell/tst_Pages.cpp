// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The design session and the pages built alone, without the window: what
// the session chooses and loads, and that each page's controls show the
// session and hand the user's edits to it, and only those.

#include "links/Addresses.h"
#include "platform/FileListBox.h"
#include "platform/SharedDialog.h"
#include "platform/SortedComboBox.h"
#include "shell/CaptionPage.h"
#include "shell/DesignSession.h"
#include "shell/SavePage.h"
#include "shell/StartPage.h"
#include "shell/StylePage.h"
#include "styles/StyleTable.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ListEntries.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using testsupport::AppFolder;
using testsupport::entries;
using testsupport::part;

namespace {

QColor backgroundColor(const DesignSession& session)
{
    return session.design().background.pixelColor(0, 0);
}

// A library of one set: two readable styles around an unreadable one.
void addAlpha(AppFolder& app)
{
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("Blue"), AppFolder::solid(40, 20, Qt::blue));
    app.addFile(QStringLiteral("Template/Alpha/Green"), "not a picture");
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("Red"), AppFolder::solid(40, 20, Qt::red));
}

} // namespace

class tst_Pages : public QObject
{
    Q_OBJECT
private slots:
    void sessionChoosesAndLoadsStyles();
    void sessionKnowsTheLibraryStyle();
    void sessionKeepsLineCountInRange_data();
    void sessionKeepsLineCountInRange();
    void styleListsShowTheSessionWithoutEcho();
    void captionPageShowsAndEditsTheDesign();
    void startPageOpensItsAddresses_data();
    void startPageOpensItsAddresses();
    void savePageAsksAndOpensTheCredit();
};

void tst_Pages::sessionChoosesAndLoadsStyles()
{
    AppFolder app;
    addAlpha(app);
    DesignSession session(app.path());
    QSignalSpy changed(&session, &DesignSession::changed);
    QSignalSpy choice(&session, &DesignSession::choiceChanged);

    session.chooseSet(QStringLiteral("Alpha"));
    QCOMPARE(session.styleFolder(), app.templateRoot() + QStringLiteral("/Alpha"));
    QCOMPARE(session.styles(), (QStringList{"Blue", "Green", "Red"}));
    QCOMPARE(session.chosenStyle(), 0);
    QCOMPARE(backgroundColor(session), QColor(Qt::blue));
    QCOMPARE(changed.count(), 1);

    // An unreadable style is chosen but keeps the background that stands.
    session.chooseStyle(1);
    QCOMPARE(session.chosenStyle(), 1);
    QCOMPARE(backgroundColor(session), QColor(Qt::blue));
    QCOMPARE(changed.count(), 1);

    // The style already chosen: nothing at all.
    const int choicesSoFar = static_cast<int>(choice.count());
    session.chooseStyle(1);
    QCOMPARE(choice.count(), choicesSoFar);

    session.chooseStyle(2);
    QCOMPARE(backgroundColor(session), QColor(Qt::red));
    QCOMPARE(changed.count(), 2);

    // None chosen, or an index with no style: the picture stays.
    for (const int none : {-1, 9}) {
        session.chooseStyle(none);
        QCOMPARE(session.chosenStyle(), -1);
        QCOMPARE(backgroundColor(session), QColor(Qt::red));
    }
    QCOMPARE(changed.count(), 2);

    // A set that is not there lists nothing and keeps the picture.
    session.chooseSet(QStringLiteral("Missing"));
    QVERIFY(session.styles().isEmpty());
    QCOMPARE(session.chosenStyle(), -1);
    QCOMPARE(backgroundColor(session), QColor(Qt::red));
}

// A style the library's table names is known by its entry, whose painter
// draws its other states; another picture of a set, or one opened, is plain.
void tst_Pages::sessionKnowsTheLibraryStyle()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Glass"), QStringLiteral("Blue"), AppFolder::solid(40, 20, Qt::blue));
    app.addStyle(QStringLiteral("Glass"), QStringLiteral("Mine"), AppFolder::solid(40, 20, Qt::green));
    DesignSession session(app.path());
    session.chooseSet(QStringLiteral("Glass"));
    QCOMPARE(session.styles(), (QStringList{"Blue", "Mine"}));
    QVERIFY(session.design().style);
    QCOMPARE(session.design().style->entry,
             styles::findStyle(QStringLiteral("Glass"), QStringLiteral("Blue")));
    QVERIFY(session.design().style->isOwnLook());
    session.chooseStyle(1);
    QCOMPARE(backgroundColor(session), QColor(Qt::green));
    QVERIFY(!session.design().style);
    session.chooseStyle(0);
    QVERIFY(session.design().style);
    session.setBackground(AppFolder::solid(30, 10, Qt::red));
    QVERIFY(!session.design().style);
}

void tst_Pages::sessionKeepsLineCountInRange_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("kept");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("many") << 9 << 3;
}

void tst_Pages::sessionKeepsLineCountInRange()
{
    QFETCH(int, asked);
    QFETCH(int, kept);
    DesignSession session(QStringLiteral("."));
    render::ButtonDesign design = session.design();
    design.lineCount = asked;
    session.setDesign(design);
    QCOMPARE(session.design().lineCount, kept);
    session.setLineCount(asked);
    QCOMPARE(session.design().lineCount, kept);
}

void tst_Pages::styleListsShowTheSessionWithoutEcho()
{
    AppFolder app;
    addAlpha(app);
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("Black"), AppFolder::solid(40, 20, Qt::black));
    DesignSession session(app.path());
    platform::SharedDialog dialog;
    StylePage page(session, dialog);
    auto* sets = part<platform::SortedComboBox>(page, QStringLiteral("setList"));
    auto* styles = part<platform::FileListBox>(page, QStringLiteral("styleList"));

    page.listSets();
    QCOMPARE(entries(*sets), (QStringList{"Alpha", "Beta"}));
    QCOMPARE(sets->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(entries(*styles), (QStringList{"Blue", "Green", "Red"}));
    QCOMPARE(styles->selectedIndex(), 0);

    // Chosen by the session: the list follows and hands nothing back.
    QSignalSpy picked(styles, &platform::FileListBox::selectedIndexChanged);
    QSignalSpy choice(&session, &DesignSession::choiceChanged);
    session.chooseStyle(2);
    QCOMPARE(styles->selectedIndex(), 2);
    QVERIFY(styles->isSelected(2));
    QCOMPARE(picked.count(), 0);
    QCOMPARE(choice.count(), 1);
    session.listStyles(app.templateRoot() + QStringLiteral("/Beta"));
    QCOMPARE(entries(*styles), QStringList{"Black"});
    QCOMPARE(styles->selectedIndex(), -1);
    QCOMPARE(picked.count(), 0);

    // Picked by the user: the session chooses and loads it.
    styles->setSelected(0, true);
    QCOMPARE(session.chosenStyle(), 0);
    QCOMPARE(backgroundColor(session), QColor(Qt::black));

    // A set named in the field and chosen.
    sets->setEditText(QStringLiteral("Alpha"));
    page.chooseSet();
    QCOMPARE(session.styleFolder(), app.templateRoot() + QStringLiteral("/Alpha"));
    QCOMPARE(styles->selectedIndex(), 0);
    QCOMPARE(backgroundColor(session), QColor(Qt::blue));
}

void tst_Pages::captionPageShowsAndEditsTheDesign()
{
    DesignSession session(QStringLiteral("."));
    platform::SharedDialog dialog;
    CaptionPage page(session, dialog);
    page.show();
    const auto button = [&page](const char* name) {
        return part<QPushButton>(page, QLatin1StringView(name));
    };
    const auto edit = [&page](int line) {
        return part<QLineEdit>(page, QStringLiteral("captionEdit%1").arg(line + 1));
    };

    // What the session holds, the page shows: the choice in force dimmed and
    // only the lines in use open.
    render::ButtonDesign design = session.design();
    design.lineCount = 2;
    design.alignment = render::Alignment::Right;
    design.lines = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    session.setDesign(design);
    QVERIFY(button("oneLineButton")->isEnabled());
    QVERIFY(!button("twoLinesButton")->isEnabled());
    QVERIFY(button("threeLinesButton")->isEnabled());
    QVERIFY(!button("alignRightButton")->isEnabled());
    QVERIFY(button("alignLeftButton")->isEnabled());
    for (int line = 0; line < 3; ++line) {
        QCOMPARE(edit(line)->text(), design.lines.at(line));
    }
    QVERIFY(edit(1)->isEnabled());
    QVERIFY(!edit(2)->isEnabled());

    // What the user does, the session gets: one change each.
    QSignalSpy changed(&session, &DesignSession::changed);
    QTest::mouseClick(button("alignLeftButton"), Qt::LeftButton);
    QCOMPARE(session.design().alignment, render::Alignment::Left);
    QVERIFY(!button("alignLeftButton")->isEnabled());
    QTest::mouseClick(button("threeLinesButton"), Qt::LeftButton);
    QCOMPARE(session.design().lineCount, 3);
    QVERIFY(edit(2)->isEnabled());
    QCOMPARE(changed.count(), 2);

    edit(0)->setFocus();
    edit(0)->end(false);
    QTest::keyClicks(edit(0), QStringLiteral("ly"));
    QCOMPARE(session.design().lines.at(0), QStringLiteral("Onely"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(edit(0)->cursorPosition(), 5);
}

void tst_Pages::startPageOpensItsAddresses_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("guide") << "usersGuideButton" << QUrl::fromLocalFile(QStringLiteral("/app/Button.rtf"));
    QTest::newRow("web site") << "webSiteButton" << QUrl(links::productWebSite);
    QTest::newRow("e-mail") << "emailButton" << QUrl(QStringLiteral("mailto:") + links::supportEmail);
}

void tst_Pages::startPageOpensItsAddresses()
{
    QFETCH(QString, buttonName);
    QFETCH(QUrl, address);
    testsupport::ScriptedDialogs dialogs;
    StartPage page(QStringLiteral("/app"));
    page.show();
    QTest::mouseClick(part<QPushButton>(page, buttonName), Qt::LeftButton);
    QCOMPARE(dialogs.opened(), QList<QUrl>{address});
    QVERIFY(dialogs.unexpected().isEmpty());
}

void tst_Pages::savePageAsksAndOpensTheCredit()
{
    testsupport::ScriptedDialogs dialogs;
    SavePage page;
    page.show();
    QSignalSpy copy(&page, &SavePage::copyRequested);
    QSignalSpy save(&page, &SavePage::saveRequested);
    QTest::mouseClick(part<QPushButton>(page, QStringLiteral("copyButton")), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(page, QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(save.count(), 1);
    QVERIFY(page.nextButton() == nullptr);

    QTest::mouseClick(part<QWidget>(page, QStringLiteral("converterLogo")), Qt::LeftButton);
    QCOMPARE(dialogs.opened(), QList<QUrl>{QUrl(links::converterMakerWebSite)});
}

QTEST_MAIN(tst_Pages)
#include "tst_Pages.moc"
