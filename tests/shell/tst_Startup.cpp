// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Start-up against libraries of the test's own making: what the lists and the
// preview hold afterwards, and that bad libraries and bad files never stop it.

#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "shell/MainWindow.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ListEntries.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace testsupport;

using testsupport::AppFolder;

using testsupport::entries;

namespace {

// The color of the preview's picture, away from the caption.
QColor backgroundColor(const MainWindow& window)
{
    return window.design().background.pixelColor(0, 0);
}

// A BMP header that claims width x height at 24 bits and carries no pixels.
QByteArray bmpHeaderOnly(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 rowBytes = ((static_cast<quint32>(width) * 3 + 3) / 4) * 4;
    out.writeRawData("BM", 2);
    out << quint32(54 + rowBytes * static_cast<quint32>(height)) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    return bytes;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void listsSetsAndStyles();
    void startStateAndFirstStyle();
    void choosingSetsAndStyles();
    void typingIntoTheSetFieldChangesNothing_data();
    void typingIntoTheSetFieldChangesNothing();
    void usersOwnSetsComeAfterTheShipped();
    void twoRunsStartAlike();
    void closingFromAnyPageEndsTheProgram_data();
    void closingFromAnyPageEndsTheProgram();
    void badLibrariesStillStart_data();
    void badLibrariesStillStart();
    void unreadableStyleKeepsBackground_data();
    void unreadableStyleKeepsBackground();
};

void tst_Startup::listsSetsAndStyles()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Wood"), QStringLiteral("Oak"), AppFolder::solid(60, 20, Qt::darkYellow));
    app.addStyle(QStringLiteral("aqua"), QStringLiteral("Red"), AppFolder::solid(60, 20, Qt::red));
    app.addStyle(QStringLiteral("aqua"), QStringLiteral("Blue"), AppFolder::solid(60, 20, Qt::blue));
    app.addStyle(QStringLiteral("aqua"), QStringLiteral("blue.bmp"), AppFolder::solid(60, 20, Qt::green));
    app.addStyle(QStringLiteral("aqua"), QStringLiteral(".hidden"), AppFolder::solid(60, 20, Qt::green));
    app.addSet(QStringLiteral("aqua/Nested"));
    app.addSet(QStringLiteral(".Hidden"));
    app.addStyle(QStringLiteral("Beach"), QStringLiteral("Sand"), AppFolder::solid(60, 20, Qt::yellow));
    app.addFile(QStringLiteral("Template/readme.txt"), "not a set");
    app.addFile(QStringLiteral("Template/NoDot"), "a plain file without a dot is no set either");

    MainWindow window(app.path());
    window.start();

    QCOMPARE(entries(*setList(window)), (QStringList{"aqua", "Beach", "Wood"}));
    QCOMPARE(styleList(window)->folder(), app.templateRoot() + "/aqua");
    QCOMPARE(entries(*styleList(window)), (QStringList{"Blue", "Red"}));
}

void tst_Startup::startStateAndFirstStyle()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Zeta"), QStringLiteral("Grey"), AppFolder::solid(80, 24, Qt::gray));
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("Second"), AppFolder::solid(120, 30, Qt::red));
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("First"), AppFolder::solid(100, 40, Qt::blue));

    MainWindow window(app.path());
    window.start();

    QVERIFY(window.isVisible());
    QCOMPARE(pages(window)->currentPage(), 0);
    QCOMPARE(part<QLabel>(window, QStringLiteral("version"))->text(), QStringLiteral("Version 5.5"));
    QCOMPARE(setList(window)->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(styleList(window)->selectedIndex(), 0);
    QVERIFY(styleList(window)->isSelected(0));
    QCOMPARE(window.design().background.size(), QSize(100, 40));
    QCOMPARE(backgroundColor(window), QColor(Qt::blue));
    // Centered on the frame's fixed point (2310, 655) twips.
    QCOMPARE(preview(window)->leftTwips(), 2310.0f - 750.0f);
    QCOMPARE(preview(window)->topTwips(), 655.0f - 300.0f);
    QCOMPARE(preview(window)->pos(), QPoint(104, 24));
    // "Line 1" is drawn: the retained image differs from the bare picture.
    QVERIFY(preview(window)->image() != window.design().background);
    QCOMPARE(window.design().font.family(), QStringLiteral("Arial"));
    QCOMPARE(window.design().font.pointSizeF(), 8.25);
    QVERIFY(window.design().font.bold());
}

void tst_Startup::choosingSetsAndStyles()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("Blue"), AppFolder::solid(70, 20, Qt::cyan));
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("Red"), AppFolder::solid(70, 20, Qt::red));

    MainWindow window(app.path());
    window.start();

    // Choosing a set by the user's means: its first style becomes the background.
    setList(window)->setCurrentIndex(1);
    emit setList(window)->activated(1);
    QCOMPARE(entries(*styleList(window)), (QStringList{"Blue", "Red"}));
    QCOMPARE(backgroundColor(window), QColor(Qt::cyan));

    styleList(window)->setSelected(1, true);
    QCOMPARE(backgroundColor(window), QColor(Qt::red));

    // The same set again goes back to its first style.
    emit setList(window)->activated(1);
    QCOMPARE(backgroundColor(window), QColor(Qt::cyan));
    QCOMPARE(styleList(window)->selectedIndex(), 0);
}

void tst_Startup::typingIntoTheSetFieldChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tabAway"); // else Enter
    for (const char* typed : {"Alpha", "Beta", "beta", "Gamma"}) {
        QTest::addRow("%s, Enter", typed) << QString::fromLatin1(typed) << false;
        QTest::addRow("%s, then Tab away", typed) << QString::fromLatin1(typed) << true;
    }
}

void tst_Startup::typingIntoTheSetFieldChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, tabAway);
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("B1"), AppFolder::solid(70, 20, Qt::red));

    MainWindow window(app.path());
    window.start();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pages(window)->setCurrentPage(1);
    // "Alpha" chosen as the user chooses, with the arrow keys.
    while (setList(window)->currentIndex() > 0) {
        QTest::keyClick(setList(window), Qt::Key_Up);
    }
    QCOMPARE(setList(window)->currentText(), QStringLiteral("Alpha"));
    const render::ButtonDesign before = window.design();
    const QImage shown = preview(window)->image();

    // As the user does it: into the focused text field, key by key.
    QLineEdit* field = setList(window)->lineEdit();
    field->setFocus();
    QVERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, typed);
    if (tabAway) {
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
    } else {
        QTest::keyClick(field, Qt::Key_Return);
    }

    QCOMPARE(styleList(window)->folder(), app.templateRoot() + "/Alpha");
    QCOMPARE(styleList(window)->selectedIndex(), 0);
    QVERIFY(window.design() == before);
    QCOMPARE(preview(window)->image(), shown);
    QCOMPARE(setList(window)->currentText(), typed);
}

void tst_Startup::usersOwnSetsComeAfterTheShipped()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Wood"), QStringLiteral("W1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Beach"), QStringLiteral("B1"), AppFolder::solid(90, 30, Qt::yellow));
    QTemporaryDir data;
    const QString own = data.path() + QStringLiteral("/quorvelle/Template/Attic");
    QVERIFY(QDir().mkpath(own));
    QVERIFY(AppFolder::solid(70, 24, Qt::darkGreen).save(own + QStringLiteral("/Green"), "BMP"));
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const auto restore = qScopeGuard([&saved] {
        if (saved) {
            qputenv("XDG_DATA_HOME", *saved);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    });

    MainWindow window(app.path());
    window.start();
    // Alphabetically first, yet after every shipped set; the wizard still
    // starts on the first shipped one.
    QCOMPARE(entries(*setList(window)), (QStringList{"Beach", "Wood", "Attic"}));
    QCOMPARE(backgroundColor(window), QColor(Qt::yellow));

    setList(window)->setCurrentIndex(2);
    emit setList(window)->activated(2);
    QCOMPARE(styleList(window)->folder(), own);
    QCOMPARE(backgroundColor(window), QColor(Qt::darkGreen));
    QCOMPARE(window.design().backgroundSource,
             QStringLiteral("the style \"Green\" of the button set \"Attic\""));
    QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Green"});
}

void tst_Startup::twoRunsStartAlike()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A2"), AppFolder::solid(90, 30, Qt::red));

    QImage first;
    {
        MainWindow window(app.path());
        window.start();
        first = preview(window)->image();
        styleList(window)->setSelected(1, true);
        pages(window)->setCurrentPage(3);
        window.close();
    }
    MainWindow again(app.path());
    again.start();
    QCOMPARE(preview(again)->image(), first);
    QCOMPARE(pages(again)->currentPage(), 0);
}

void tst_Startup::closingFromAnyPageEndsTheProgram_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 5; ++page) {
        QTest::addRow("page %d", page) << page;
    }
}

void tst_Startup::closingFromAnyPageEndsTheProgram()
{
    QFETCH(int, page);
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));

    testsupport::ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();
    pages(window)->setCurrentPage(page);

    // The window closes as the window system asks, and with the last window
    // the event loop, and so the program, ends.
    QTimer::singleShot(0, &window, [&window] { QVERIFY(window.close()); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // a close that hangs
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(dialogs.fileRequests().isEmpty());
}

void tst_Startup::badLibrariesStillStart_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("no Template folder") << QString();
    QTest::newRow("empty library") << QStringLiteral("empty");
    QTest::newRow("empty first set") << QStringLiteral("emptyset");
    QTest::newRow("only a sub-folder in the first set") << QStringLiteral("nested");
}

void tst_Startup::badLibrariesStillStart()
{
    QFETCH(QString, layout);
    AppFolder app;
    if (layout == "empty") {
        app.addSet(QString());
    } else if (layout == "emptyset") {
        app.addSet(QStringLiteral("Aaa"));
        app.addStyle(QStringLiteral("Bbb"), QStringLiteral("B1"), AppFolder::solid(70, 20, Qt::red));
    } else if (layout == "nested") {
        app.addStyle(QStringLiteral("Aaa/Inner"), QStringLiteral("Deep"), AppFolder::solid(70, 20, Qt::red));
    }

    testsupport::ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();

    QVERIFY(window.isVisible());
    QCOMPARE(styleList(window)->count(), 0);
    // The default picture: 100 x 30, black rectangle on white.
    QCOMPARE(window.design().background.size(), QSize(100, 30));
    QCOMPARE(window.design().background.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(window.design().background.pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(window.design().background.pixelColor(93, 23), QColor(Qt::black));
    QCOMPARE(window.design().background.pixelColor(94, 24), QColor(Qt::white));
    QVERIFY(dialogs.messages().isEmpty());
}

void tst_Startup::unreadableStyleKeepsBackground_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("text, not a picture") << QByteArray("just some words\n");
    QTest::newRow("truncated PNG") << pngBytes(AppFolder::solid(80, 30, Qt::green)).left(60);
    QTest::newRow("20000 x 20000 claimed") << bmpHeaderOnly(20000, 20000);
}

void tst_Startup::unreadableStyleKeepsBackground()
{
    QFETCH(QByteArray, content);
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("Good"), AppFolder::solid(90, 30, Qt::blue));
    app.addFile(QStringLiteral("Template/Alpha/Hostile"), content);

    testsupport::ScriptedDialogs dialogs;
    MainWindow window(app.path());
    window.start();
    QCOMPARE(backgroundColor(window), QColor(Qt::blue));

    styleList(window)->setSelected(1, true);
    QCOMPARE(styleList(window)->selectedIndex(), 1);
    QCOMPARE(backgroundColor(window), QColor(Qt::blue));
    QCOMPARE(window.design().background.size(), QSize(90, 30));
    QVERIFY(dialogs.messages().isEmpty());

    // And as the very first style of the library: the default picture stays.
    AppFolder hostileFirst;
    hostileFirst.addFile(QStringLiteral("Template/Alpha/Aaa"), content);
    MainWindow second(hostileFirst.path());
    second.start();
    QCOMPARE(second.design().background.size(), QSize(100, 30));
}

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
