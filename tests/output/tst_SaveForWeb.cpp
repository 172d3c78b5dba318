// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The preview menu's "Save for the web...": the folder asked for through the
// dialog seam, the set named after the first caption line, and an existing
// set replaced only after the overwrite question. The set's files are read
// back by an independent decoder.

#include "render/ButtonState.h"
#include "shell/MainWindow.h"
#include "tests/support/AppFolder.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using platform::MessageAnswer;
using testsupport::decodedByPil;
using testsupport::largestChannelDifference;

namespace {

const QString savedForWeb = QStringLiteral("The button has been saved for the web!");
const QString notSaved = QStringLiteral("The button was NOT saved!");
const QByteArray oldContent = "a set that was there before";

// The started window on one style with transparent corners, its first
// caption line "Über uns".
struct Workshop
{
    Workshop()
    {
        QImage style =
            testsupport::AppFolder::solid(96, 28, QColor(40, 90, 160)).convertToFormat(QImage::Format_ARGB32);
        style.setPixelColor(0, 0, Qt::transparent);
        app.addStyle(QStringLiteral("Set"), QStringLiteral("Blue"), style);
        window = std::make_unique<MainWindow>(app.path());
        window->start();
        window->setCaptionLine(0, QStringLiteral("Über uns"));
    }

    void chooseSaveForWeb() const
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("previewMenu"));
        QVERIFY(menu != nullptr);
        auto* entry = menu->findChild<QAction*>(QStringLiteral("saveForWeb"));
        QVERIFY(entry != nullptr);
        QVERIFY(menu->actions().contains(entry));
        entry->trigger();
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto& message : dialogs.messages()) {
            texts.append(message.text);
        }
        return texts;
    }

    QStringList written() const { return QDir(site.path()).entryList(QDir::Files, QDir::Name); }

    testsupport::ScriptedDialogs dialogs;
    testsupport::AppFolder app;
    QTemporaryDir site;
    std::unique_ptr<MainWindow> window;
};

QStringList setFiles(const QString& base)
{
    QStringList names{QStringLiteral("buttons.css"), QStringLiteral("buttons.html")};
    for (const render::ButtonState state : render::buttonStates()) {
        for (const int scale : {1, 2}) {
            names.append(render::stateFilePath(base, QStringLiteral(".png"), state, scale));
        }
    }
    names.sort();
    return names;
}

} // namespace

class tst_SaveForWeb : public QObject
{
    Q_OBJECT

private slots:
    void writesTheSetNamedAfterTheFirstLine()
    {
        Workshop shop;
        shop.window->sharedDialog().setLastFileName(shop.site.filePath(QStringLiteral("earlier.png")));
        shop.dialogs.chooseFolder(shop.site.path());
        shop.dialogs.answerMessage(MessageAnswer::Ok);
        shop.chooseSaveForWeb();

        QCOMPARE(shop.dialogs.unexpected(), QStringList());
        QCOMPARE(shop.dialogs.folderRequests().size(), 1);
        // It starts where the last button was saved.
        QCOMPARE(shop.dialogs.folderRequests().first().folder, shop.site.path());
        QCOMPARE(shop.messages(), QStringList{savedForWeb});
        QCOMPARE(shop.written(), setFiles(QStringLiteral("Über uns")));
        for (const render::ButtonState state : render::buttonStates()) {
            for (const int scale : {1, 2}) {
                const QString file = render::stateFilePath("Über uns", ".png", state, scale);
                const QImage decoded = decodedByPil(shop.site.filePath(file));
                QCOMPARE(largestChannelDifference(
                             decoded, render::renderButtonState(shop.window->design(), state, scale)),
                         0);
                QCOMPARE(decoded.pixelColor(0, 0).alpha(), 0);
            }
        }
        const QString css = QString::fromUtf8(testsupport::contents(shop.site.filePath("buttons.css")));
        QVERIFY(css.contains(".qv-Über-uns {"));
        QVERIFY(css.contains("url(\"%C3%9Cber%20uns@2x.png\") 2x"));
        // The wizard starts on the first set's first style, which the page names.
        const QString html = QString::fromUtf8(testsupport::contents(shop.site.filePath("buttons.html")));
        QVERIFY2(
            html.contains("Pictures drawn on the style &quot;Blue&quot; of the button set &quot;Set&quot;."),
            qPrintable(html));
    }

    void existingSetIsReplacedOnlyAfterYes_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("yes") << MessageAnswer::Yes;
        QTest::newRow("no") << MessageAnswer::No;
    }

    void existingSetIsReplacedOnlyAfterYes()
    {
        QFETCH(MessageAnswer, answer);
        Workshop shop;
        for (const QString& name : {QStringLiteral("buttons.css"), QStringLiteral("Über uns-hover@2x.png")}) {
            QVERIFY(testsupport::writeFile(shop.site.filePath(name), oldContent));
        }
        shop.dialogs.chooseFolder(shop.site.path());
        shop.dialogs.answerMessage(answer);
        shop.dialogs.answerMessage(MessageAnswer::Ok);
        shop.chooseSaveForWeb();

        QCOMPARE(shop.dialogs.unexpected(), QStringList());
        QCOMPARE(shop.dialogs.messages().size(), 2);
        const platform::MessageRequest& question = shop.dialogs.messages().first();
        QCOMPARE(question.style, platform::MessageStyle::YesNo);
        QCOMPARE(question.title, QStringLiteral("Overwrite File"));
        QVERIFY2(question.text.contains("buttons.css") && question.text.contains("Über uns-hover@2x.png"),
                 qPrintable(question.text));
        const bool replaced = answer == MessageAnswer::Yes;
        QCOMPARE(shop.dialogs.messages().last().text, replaced ? savedForWeb : notSaved);
        QCOMPARE(testsupport::contents(shop.site.filePath("buttons.css")) == oldContent, !replaced);
        QCOMPARE(testsupport::contents(shop.site.filePath("Über uns-hover@2x.png")) == oldContent, !replaced);
        QCOMPARE(shop.written().size(), replaced ? 10 : 2);
    }

    void canceledFolderWritesNothing()
    {
        Workshop shop;
        shop.dialogs.cancelFolderDialog();
        shop.chooseSaveForWeb();
        QCOMPARE(shop.dialogs.unexpected(), QStringList());
        QCOMPARE(shop.dialogs.messages().size(), 0);
        QCOMPARE(shop.written(), QStringList());
    }

    // A first line with nothing a file can be named after is said, and
    // nothing is written.
    void unnamableSetIsRefused()
    {
        Workshop shop;
        shop.window->setCaptionLine(0, QStringLiteral("..."));
        shop.dialogs.chooseFolder(shop.site.path());
        shop.dialogs.answerMessage(MessageAnswer::Ok);
        shop.chooseSaveForWeb();
        QCOMPARE(shop.dialogs.messages().size(), 1);
        QCOMPARE(shop.dialogs.messages().first().style, platform::MessageStyle::Warning);
        QVERIFY(shop.dialogs.messages().first().text.contains("leaves no file name"));
        QCOMPARE(shop.written(), QStringList());
    }
};

QTEST_MAIN(tst_SaveForWeb)
#include "tst_SaveForWeb.moc"
