// Start-up against libraries of the test's own making: what the lists and the
// preview hold afterwards, and that bad libraries and bad files never stop it.

#include "platform/FileListBox.h"
#include "platform/PageControl.h"
#include "platform/PictureBox.h"
#include "platform/SortedComboBox.h"
#include "shell/frmMain.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ListEntries.h"
#include "tests/support/ScriptedDialogs.h"

#include <QBuffer>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using testsupport::AppFolder;

using testsupport::entries;

namespace {

// The colour of the preview's picture, away from the caption.
QColor backgroundColour(const frmMain& form)
{
    return form.picButton->picture().pixelColor(0, 0);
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
    void typingIntoTheSetFieldChangesNothing();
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

    frmMain form(app.path());
    form.Form_Load();

    QCOMPARE(entries(*form.cmbStyle), (QStringList{"aqua", "Beach", "Wood"}));
    QCOMPARE(form.lstFiles->path(), app.templateRoot() + "/aqua");
    QCOMPARE(entries(*form.lstFiles), (QStringList{"Blue", "Red"}));
}

void tst_Startup::startStateAndFirstStyle()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Zeta"), QStringLiteral("Grey"), AppFolder::solid(80, 24, Qt::gray));
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("Second"), AppFolder::solid(120, 30, Qt::red));
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("First"), AppFolder::solid(100, 40, Qt::blue));

    frmMain form(app.path());
    form.Form_Load();

    QVERIFY(form.isVisible());
    QCOMPARE(form.tabMain->tab(), 0);
    QCOMPARE(form.lblVersion->text(), QStringLiteral("Version 5.5"));
    QCOMPARE(form.cmbStyle->text(), QStringLiteral("Alpha"));
    QCOMPARE(form.lstFiles->listIndex(), 0);
    QVERIFY(form.lstFiles->selected(0));
    QCOMPARE(form.picButton->picture().size(), QSize(100, 40));
    QCOMPARE(backgroundColour(form), QColor(Qt::blue));
    // Centred on the frame's fixed point (2310, 655) twips.
    QCOMPARE(form.picButton->leftTwips(), 2310.0f - 750.0f);
    QCOMPARE(form.picButton->topTwips(), 655.0f - 300.0f);
    QCOMPARE(form.picButton->pos(), QPoint(104, 24));
    // "Line 1" is drawn: the retained image differs from the bare picture.
    QVERIFY(form.picButton->image() != form.picButton->picture());
    QCOMPARE(form.picButton->drawFont().family(), QStringLiteral("Arial"));
    QCOMPARE(form.picButton->drawFont().pointSizeF(), 8.25);
    QVERIFY(form.picButton->drawFont().bold());
}

void tst_Startup::choosingSetsAndStyles()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("Blue"), AppFolder::solid(70, 20, Qt::cyan));
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("Red"), AppFolder::solid(70, 20, Qt::red));

    frmMain form(app.path());
    form.Form_Load();

    // Choosing a set by the user's means: its first style becomes the background.
    form.cmbStyle->setCurrentIndex(1);
    emit form.cmbStyle->activated(1);
    QCOMPARE(entries(*form.lstFiles), (QStringList{"Blue", "Red"}));
    QCOMPARE(backgroundColour(form), QColor(Qt::cyan));

    form.lstFiles->setSelected(1, true);
    QCOMPARE(backgroundColour(form), QColor(Qt::red));

    // The same set again goes back to its first style.
    emit form.cmbStyle->activated(1);
    QCOMPARE(backgroundColour(form), QColor(Qt::cyan));
    QCOMPARE(form.lstFiles->listIndex(), 0);
}

void tst_Startup::typingIntoTheSetFieldChangesNothing()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Beta"), QStringLiteral("B1"), AppFolder::solid(70, 20, Qt::red));

    frmMain form(app.path());
    form.Form_Load();
    const QImage before = form.picButton->image();

    form.cmbStyle->setFocus();
    form.cmbStyle->lineEdit()->selectAll();
    QTest::keyClicks(form.cmbStyle, QStringLiteral("Beta"));
    QTest::keyClick(form.cmbStyle, Qt::Key_Return);

    QCOMPARE(form.lstFiles->path(), app.templateRoot() + "/Alpha");
    QCOMPARE(form.picButton->image(), before);
}

void tst_Startup::twoRunsStartAlike()
{
    AppFolder app;
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A1"), AppFolder::solid(90, 30, Qt::blue));
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("A2"), AppFolder::solid(90, 30, Qt::red));

    QImage first;
    {
        frmMain form(app.path());
        form.Form_Load();
        first = form.picButton->image();
        form.lstFiles->setSelected(1, true);
        form.tabMain->setTab(3);
        form.close();
    }
    frmMain again(app.path());
    again.Form_Load();
    QCOMPARE(again.picButton->image(), first);
    QCOMPARE(again.tabMain->tab(), 0);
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
    frmMain form(app.path());
    form.Form_Load();
    form.tabMain->setTab(page);

    // The window closes as the window system asks, and with the last window
    // the event loop, and so the program, ends.
    QTimer::singleShot(0, &form, [&form] { QVERIFY(form.close()); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // a close that hangs
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form.isVisible());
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
    frmMain form(app.path());
    form.Form_Load();

    QVERIFY(form.isVisible());
    QCOMPARE(form.lstFiles->listCount(), 0);
    // The default picture: 100 x 30, black rectangle on white.
    QCOMPARE(form.picButton->picture().size(), QSize(100, 30));
    QCOMPARE(form.picButton->picture().pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(form.picButton->picture().pixelColor(2, 2), QColor(Qt::black));
    QCOMPARE(form.picButton->picture().pixelColor(93, 23), QColor(Qt::black));
    QCOMPARE(form.picButton->picture().pixelColor(94, 24), QColor(Qt::white));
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
    frmMain form(app.path());
    form.Form_Load();
    QCOMPARE(backgroundColour(form), QColor(Qt::blue));

    form.lstFiles->setSelected(1, true);
    QCOMPARE(form.lstFiles->listIndex(), 1);
    QCOMPARE(backgroundColour(form), QColor(Qt::blue));
    QCOMPARE(form.picButton->picture().size(), QSize(90, 30));
    QVERIFY(dialogs.messages().isEmpty());

    // And as the very first style of the library: the default picture stays.
    AppFolder hostileFirst;
    hostileFirst.addFile(QStringLiteral("Template/Alpha/Aaa"), content);
    frmMain second(hostileFirst.path());
    second.Form_Load();
    QCOMPARE(second.picButton->picture().size(), QSize(100, 30));
}

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
