// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Icon choice of the Caption page, in the real window: the theme's icons
// searched and chosen, a file opened through the Open dialog (and a hostile
// one refused with its reason), the position, and None; the preview shows
// each, and the window keeps its size.

#include "render/renderButton.h"
#include "shell/IconChooser.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/wizard/Wizard.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace wizardtest;

namespace {

constexpr int captionPage = 2;

QString iconFixture(const char* name)
{
    return QStringLiteral(QUORVELLE_ICONS "/") + QLatin1String(name);
}

IconChooser* openChooser(MainWindow& window)
{
    pages(window)->setCurrentPage(captionPage);
    click(part<QPushButton>(window, QStringLiteral("iconButton")));
    return window.findChild<IconChooser*>(QStringLiteral("iconChooser"));
}

QStringList shownNames(const QListView& list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        names.append(list.model()->index(row, 0).data().toString());
    }
    return names;
}

} // namespace

class tst_IconChoice : public QObject
{
    Q_OBJECT

private slots:
    // Searched, chosen, moved above the caption and taken away again, each
    // shown by the preview as the renderer draws the design.
    void aThemeIconSearchedChosenAndTakenAway()
    {
        StartedWizard wizard;
        MainWindow& window = wizard.window();
        const QSize size = window.size();
        const QImage without = preview(window)->image();
        IconChooser* chooser = openChooser(window);
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(window.size(), size);
        QVERIFY(!part<QPushButton>(*chooser, QStringLiteral("noIconButton"))->isEnabled());

        auto* list = part<QListView>(*chooser, QStringLiteral("iconList"));
        const int everyIcon = list->model()->rowCount();
        QVERIFY(everyIcon > 1000);
        chooser->search(QStringLiteral("Document-Save"));
        const QStringList found = shownNames(*list);
        QVERIFY(found.contains(QStringLiteral("document-save")));
        QVERIFY(found.size() < everyIcon);
        for (const QString& name : found) {
            QVERIFY2(name.contains(QStringLiteral("document-save")), qPrintable(name));
        }
        // Each row with its picture.
        QVERIFY(!list->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());

        list->setCurrentIndex(list->model()->index(int(found.indexOf(QStringLiteral("document-save"))), 0));
        QVERIFY(window.design().icon);
        QCOMPARE(window.design().icon->source, QStringLiteral("document-save"));
        const QImage withIcon = preview(window)->image();
        QVERIFY(withIcon != without);
        QCOMPARE(withIcon, render::renderButton(window.design(), withIcon.devicePixelRatio()));

        auto* position = part<QComboBox>(*chooser, QStringLiteral("iconPosition"));
        QVERIFY(position->isEnabled());
        chooser->choosePosition(render::IconPosition::Above);
        QCOMPARE(window.design().icon->position, render::IconPosition::Above);
        QCOMPARE(position->currentText(), QStringLiteral("Above the caption"));
        QVERIFY(preview(window)->image() != withIcon);
        // Another icon keeps the place.
        chooser->chooseThemeIcon(QStringLiteral("go-next"));
        QCOMPARE(window.design().icon->source, QStringLiteral("go-next"));
        QCOMPARE(window.design().icon->position, render::IconPosition::Above);

        click(part<QPushButton>(*chooser, QStringLiteral("noIconButton")));
        QVERIFY(!window.design().icon);
        QCOMPARE(preview(window)->image(), without);
        QCOMPARE(window.size(), size);
    }

    // A file through the Open dialog; one that is no icon is refused with its
    // reason and leaves the icon that stands.
    void aFileChosenAndAHostileOneRefused()
    {
        StartedWizard wizard;
        MainWindow& window = wizard.window();
        testsupport::ScriptedDialogs dialogs;
        IconChooser* chooser = openChooser(window);
        QVERIFY(chooser);

        dialogs.chooseFile(iconFixture("star-gradient.svg"));
        click(part<QPushButton>(*chooser, QStringLiteral("iconFileButton")));
        QCOMPARE(dialogs.fileRequests().size(), 1);
        QCOMPARE(dialogs.fileRequests().first().title, QStringLiteral("Open Icon"));
        QVERIFY(window.design().icon);
        QCOMPARE(window.design().icon->source, QStringLiteral("star-gradient.svg"));
        const QImage withStar = preview(window)->image();

        dialogs.chooseFile(iconFixture("entity-bomb.svg"));
        dialogs.answerMessage(platform::MessageAnswer::Ok);
        chooser->chooseFile();
        QCOMPARE(dialogs.messages().size(), 1);
        QCOMPARE(dialogs.messages().first().text,
                 QStringLiteral("That file is no icon: Not a readable SVG file"));
        QCOMPARE(window.design().icon->source, QStringLiteral("star-gradient.svg"));
        QCOMPARE(preview(window)->image(), withStar);

        dialogs.cancelFileDialog();
        chooser->chooseFile();
        QCOMPARE(window.design().icon->source, QStringLiteral("star-gradient.svg"));
        QVERIFY(dialogs.unexpected().isEmpty());
    }
};

QTEST_MAIN(tst_IconChoice)
#include "tst_IconChoice.moc"
