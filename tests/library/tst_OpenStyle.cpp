// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// "Open" through the real window: the size limit and its fallback, the style
// list afterwards, cancel and unreadable files, and what the shared dialog is
// given and keeps.

#include "output/SaveTarget.h"
#include "platform/FileListBox.h"
#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/SortedComboBox.h"
#include "render/Twips.h"
#include "render/renderButton.h"
#include "shell/MainWindow.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace testsupport;

using testsupport::AppFolder;
using testsupport::ScriptedDialogs;

namespace {

const QString textures = QStringLiteral("Quorvelle Texture Styles");
const QColor firstTexture(10, 120, 30);
const QColor secondTexture(200, 40, 40);
const QColor startStyle(20, 20, 200);
const QColor opened(250, 200, 0);

// A library whose first set, "Alpha", is chosen at start, with the texture
// set beside it.
void buildLibrary(AppFolder& app, int textureStyles = 2)
{
    app.addStyle(QStringLiteral("Alpha"), QStringLiteral("Start"), AppFolder::solid(100, 30, startStyle));
    app.addSet(textures);
    if (textureStyles >= 1) {
        app.addStyle(textures, QStringLiteral("Canvas"), AppFolder::solid(90, 28, firstTexture));
    }
    if (textureStyles >= 2) {
        app.addStyle(textures, QStringLiteral("Marble"), AppFolder::solid(80, 26, secondTexture));
    }
}

// The window started on that library, with scripted dialogs.
struct Started
{
    explicit Started(int textureStyles = 2) : window((buildLibrary(app, textureStyles), app.path()))
    {
        window.start();
    }

    AppFolder app;
    ScriptedDialogs dialogs;
    MainWindow window;
};

// A BMP on disk, as the user would pick one.
QString writeBmp(const AppFolder& app, int width, int height, QColor color = opened)
{
    const QString path = app.path() + QStringLiteral("/picture-%1x%2.bmp").arg(width).arg(height);
    AppFolder::solid(width, height, color).save(path, "BMP");
    return path;
}

// A BMP header that claims width x height at 24 bits and carries no pixels.
QByteArray bmpHeaderOnly(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(3780) << qint32(3780) << quint32(0) << quint32(0);
    return bytes;
}

QColor background(const MainWindow& window)
{
    return window.design().background.pixelColor(0, 0);
}

bool nothingSelected(const platform::FileListBox& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.isSelected(i)) {
            return false;
        }
    }
    return list.selectedIndex() == -1;
}

} // namespace

class tst_OpenStyle : public QObject
{
    Q_OBJECT
private slots:
    void sizeLimit_data();
    void sizeLimit();
    void refusedPictureIsShownUntilTheMessageIsDismissed();
    void largePictureIsPreviewedInPart();
    void fallbackThatCannotBeDone_data();
    void fallbackThatCannotBeDone();
    void cancelOnlyRedraws();
    void unreadableFileKeepsTheBackground_data();
    void unreadableFileKeepsTheBackground();
    void dialogTitleFilterAndInheritedSettings();
    void metafileOpensThroughTheHelper();
    void helperIsReadyAfterTheFirstPaintAndKept();
    void metafilesInARowGoToTheReadyHelperWhileTheWindowRuns();
    void openThenSaveShareTheDialog();
};

void tst_OpenStyle::sizeLimit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("292 x 62, the largest accepted") << 292 << 62 << true;
    QTest::newRow("1 x 1") << 1 << 1 << true;
    QTest::newRow("293 x 62, one too wide") << 293 << 62 << false;
    QTest::newRow("292 x 63, one too high") << 292 << 63 << false;
    QTest::newRow("600 x 400") << 600 << 400 << false;
    // Beyond what the loader reads at all, yet a sound picture: refused in
    // the same words, though never shown.
    QTest::newRow("16385 x 1, past the loader's bounds") << 16385 << 1 << false;
}

void tst_OpenStyle::sizeLimit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, accepted);
    Started started;
    auto& [app, dialogs, window] = started;
    QVERIFY(styleList(window)->isSelected(0));

    dialogs.chooseFile(writeBmp(app, width, height));
    if (!accepted) {
        dialogs.answerMessage(platform::MessageAnswer::Ok);
    }
    window.openPicture();

    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(", ")));
    QCOMPARE(setList(window)->currentText(), QStringLiteral("Alpha"));
    QVERIFY(nothingSelected(*styleList(window)));
    if (accepted) {
        QVERIFY(dialogs.messages().isEmpty());
        QCOMPARE(window.design().background.size(), QSize(width, height));
        QCOMPARE(background(window), opened);
        QCOMPARE(styleList(window)->folder(), app.templateRoot() + QStringLiteral("/Alpha"));
    } else {
        QCOMPARE(dialogs.messages().size(), 1);
        const platform::MessageRequest& message = dialogs.messages().constFirst();
        QCOMPARE(message.text, QStringLiteral("That picture is too large!"));
        QCOMPARE(message.style, platform::MessageStyle::Plain);
        QCOMPARE(message.title, platform::applicationTitle());
        // The texture set is listed, its first style is the background, and
        // the set list still names the set chosen before.
        QCOMPARE(styleList(window)->folder(), app.templateRoot() + QLatin1Char('/') + textures);
        QCOMPARE(styleList(window)->count(), 2);
        QCOMPARE(window.design().background.size(), QSize(90, 28));
        QCOMPARE(background(window), firstTexture);
    }
    // The preview is centered anew on its fixed point (2310, 655) twips.
    QCOMPARE(preview(window)->leftTwips(), 2310.0f - preview(window)->widthTwips() / 2);
}

void tst_OpenStyle::refusedPictureIsShownUntilTheMessageIsDismissed()
{
    Started started;
    auto& [app, dialogs, window] = started;

    QSize sizeWhileUp;
    QColor colorWhileUp;
    bool captionDrawnWhileUp = false;
    dialogs.onMessage([&](const platform::MessageRequest&) {
        sizeWhileUp = window.design().background.size();
        colorWhileUp = background(window);
        captionDrawnWhileUp = preview(window)->image() != window.design().background;
    });
    dialogs.chooseFile(writeBmp(app, 300, 40));
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    window.openPicture();

    QCOMPARE(sizeWhileUp, QSize(300, 40));
    QCOMPARE(colorWhileUp, opened);
    QVERIFY(captionDrawnWhileUp); // redrawn before the message
    QCOMPARE(background(window), firstTexture);
}

void tst_OpenStyle::largePictureIsPreviewedInPart()
{
    // No texture set: the refused picture stays, and is what Copy copies.
    Started started(0);
    auto& [app, dialogs, window] = started;
    QImage picture(1200, 700, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40));
        }
    }
    const QString path = app.path() + QStringLiteral("/large.bmp");
    QVERIFY(picture.save(path, "BMP"));
    dialogs.chooseFile(path);
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    window.openPicture();
    QCOMPARE(window.design().background.size(), picture.size());

    // The preview holds no more than the frame shows, and shows it where the
    // whole button, centered on the fixed point, would show it.
    const QWidget* frame = preview(window)->parentWidget();
    const QRect shown = preview(window)->geometry();
    QVERIFY(frame->rect().contains(shown));
    const render::ButtonDesign design = window.design();
    const QImage whole = render::renderButton(design);
    const QPoint wholeCorner(qRound(render::pixelsFromTwips(2310.0f) - whole.width() / 2.0),
                             qRound(render::pixelsFromTwips(655.0f) - whole.height() / 2.0));
    QCOMPARE(preview(window)->image(), whole.copy(shown.translated(-wholeCorner)));

    window.copyButton();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), whole);
}

void tst_OpenStyle::fallbackThatCannotBeDone_data()
{
    QTest::addColumn<int>("textureStyles"); // -1: no texture set at all
    QTest::newRow("texture set missing") << -1;
    QTest::newRow("texture set empty") << 0;
    QTest::newRow("texture set with one style") << 1;
}

void tst_OpenStyle::fallbackThatCannotBeDone()
{
    QFETCH(int, textureStyles);
    Started started(std::max(0, textureStyles));
    auto& [app, dialogs, window] = started;
    if (textureStyles < 0) {
        QVERIFY(QDir(app.templateRoot() + QLatin1Char('/') + textures).removeRecursively());
    }

    dialogs.chooseFile(writeBmp(app, 400, 80));
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    window.openPicture();

    // The message, then the fallback stops: the refused picture stays.
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(window.design().background.size(), QSize(400, 80));
    QCOMPARE(background(window), opened);
    if (textureStyles < 0) {
        QCOMPARE(styleList(window)->folder(), app.templateRoot() + QStringLiteral("/Alpha"));
    } else {
        QCOMPARE(styleList(window)->folder(), app.templateRoot() + QLatin1Char('/') + textures);
        QCOMPARE(styleList(window)->count(), textureStyles);
    }
    QCOMPARE(setList(window)->currentText(), QStringLiteral("Alpha"));
}

void tst_OpenStyle::cancelOnlyRedraws()
{
    Started started;
    auto& [app, dialogs, window] = started;
    const QImage before = preview(window)->image();
    window.sharedDialog().setLastFileName(QStringLiteral("kept.png"));

    dialogs.cancelFileDialog();
    window.openPicture();

    QCOMPARE(dialogs.fileRequests().size(), 1);
    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(preview(window)->image(), before);
    QCOMPARE(styleList(window)->selectedIndex(), 0); // the selection is not cleared
    QCOMPARE(window.sharedDialog().lastFileName(), QStringLiteral("kept.png"));
}

void tst_OpenStyle::unreadableFileKeepsTheBackground_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text named .bmp") << QByteArray("hello\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("BMP header claiming 20000 x 20000") << bmpHeaderOnly(20000, 20000);
}

void tst_OpenStyle::unreadableFileKeepsTheBackground()
{
    QFETCH(QByteArray, content);
    Started started;
    auto& [app, dialogs, window] = started;
    const QImage before = preview(window)->image();

    dialogs.chooseFile(app.addFile(QStringLiteral("broken.bmp"), content));
    window.openPicture();

    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(preview(window)->image(), before);
    QCOMPARE(background(window), startStyle);
}

void tst_OpenStyle::dialogTitleFilterAndInheritedSettings()
{
    Started started;
    auto& [app, dialogs, window] = started;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString first = writeBmp(app, 50, 20);
    const QString second = writeBmp(app, 60, 20, Qt::cyan);

    // First use: the dialog's own defaults, the first entry and no name.
    dialogs.chooseFile(first, 5);
    window.openPicture();
    QCOMPARE(dialogs.fileRequests().size(), 1);
    const platform::FileRequest request = dialogs.fileRequests().constFirst();
    QCOMPARE(request.kind, platform::FileRequest::Kind::Open);
    QCOMPARE(request.title, QStringLiteral("Open Button Style"));
    QCOMPARE(request.filters, (QStringList{"BMP Files (*.bmp)", "ICO Files (*.ico)", "WMF Files (*.wmf)",
                                           "EMF Files (*.emf)", "JPG Files (*.jpg)", "RLE Files (*.rle)"}));
    QCOMPARE(request.filterIndex, 1);
    QCOMPARE(request.fileName, QString());
    QVERIFY(pages(window)->hasFocus());

    // What the next Save proposes: the opened file, and the entry left in force.
    QCOMPARE(window.sharedDialog().lastFileName(), first);
    QCOMPARE(window.sharedDialog().lastFilterIndex(), 5);

    // As a Save leaves the shared dialog: its second entry in force. Open
    // does not choose its own, so it preselects its own second entry.
    dialogs.chooseFile(first);
    QVERIFY(window.sharedDialog().getSaveFileName(&window, QStringLiteral("Save Button"),
                                                  output::saveFilters(), output::pngFilter, first));
    QCOMPARE(window.sharedDialog().lastFilterIndex(), 2);
    dialogs.chooseFile(second);
    window.openPicture();
    const platform::FileRequest again = dialogs.fileRequests().constLast();
    QCOMPARE(again.title, QStringLiteral("Open Button Style"));
    QCOMPARE(again.filterIndex, 2);
    QCOMPARE(again.filters.at(again.filterIndex - 1), QStringLiteral("ICO Files (*.ico)"));
    QCOMPARE(again.fileName, first);
    QCOMPARE(window.sharedDialog().lastFileName(), second);
    QCOMPARE(background(window), QColor(Qt::cyan));
}

void tst_OpenStyle::metafileOpensThroughTheHelper()
{
    // 167 x 31 at 72 DPI, so 222 x 41 at 96: within the limit.
    Started started;
    auto& [app, dialogs, window] = started;

    dialogs.chooseFile(testsupport::testPictures() + QStringLiteral("/wmf/formula1.wmf"), 3);
    window.openPicture();

    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(window.design().background.size(), QSize(222, 41));
    QVERIFY(nothingSelected(*styleList(window)));
}

// The running metafile helpers that this process started.
QList<qint64> helperProcesses()
{
    QList<qint64> found;
    const QString parent = QString::number(QCoreApplication::applicationPid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // pid (name) state ppid ...: the name is cut to 15 characters.
        const QString line = QString::fromLatin1(stat.readAll());
        const qsizetype open = line.indexOf(QLatin1Char('('));
        const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
        const QString name = line.mid(open + 1, close - open - 1);
        const QStringList after = line.mid(close + 2).split(QLatin1Char(' '));
        if (name == QStringLiteral("quorvelle-metafile").left(15) && after.value(1) == parent) {
            found.append(entry.toLongLong());
        }
    }
    return found;
}

void tst_OpenStyle::helperIsReadyAfterTheFirstPaintAndKept()
{
    Started started;
    auto& [app, dialogs, window] = started;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(helperProcesses().size(), 1);
    const QList<qint64> ready = helperProcesses();

    for (const char* file : {"/wmf/formula1.wmf", "/emf/test-007.emf"}) {
        dialogs.chooseFile(testsupport::testPictures() + QLatin1String(file), 3);
        window.openPicture();
        QVERIFY2(dialogs.messages().isEmpty(), file);
    }
    QCOMPARE(window.design().background.size(), QSize(55, 54));
    QCOMPARE(helperProcesses(), ready); // the one made ready drew both
}

// What a process has read so far, pipes included; -1 when it is gone.
qint64 bytesRead(qint64 process)
{
    QFile io(QStringLiteral("/proc/%1/io").arg(process));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: ")) {
            return line.mid(7).toLongLong();
        }
    }
    return -1;
}

void tst_OpenStyle::metafilesInARowGoToTheReadyHelperWhileTheWindowRuns()
{
    Started started;
    auto& [app, dialogs, window] = started;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(helperProcesses().size(), 1);
    const QList<qint64> ready = helperProcesses();

    // A timer of the window's thread, counted while an Open is under way:
    // a window held up by the decoding would count none.
    bool opening = false;
    int ticksWhileOpening = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    connect(&ticker, &QTimer::timeout, [&] { ticksWhileOpening += opening ? 1 : 0; });
    ticker.start(1);

    // Two of the slowest to draw, each too large for the preview.
    qsizetype shown = 0;
    for (const char* file : {"/emf/test-039.emf", "/wmf/test_libuemf_ref.wmf"}) {
        const QString path = testsupport::testPictures() + QLatin1String(file);
        const qint64 before = bytesRead(ready.first());
        dialogs.chooseFile(path, 3);
        dialogs.answerMessage(platform::MessageAnswer::Ok);
        ticksWhileOpening = 0;
        opening = true;
        window.openPicture();
        opening = false;

        // Drawn whole, then found too large for the preview.
        QCOMPARE(dialogs.messages().size(), ++shown);
        QCOMPARE(dialogs.messages().constLast().text, QStringLiteral("That picture is too large!"));
        QVERIFY2(ticksWhileOpening > 0, file);
        // The helper made ready was given the picture, and no other started.
        QVERIFY2(bytesRead(ready.first()) - before >= QFileInfo(path).size(), file);
        QCOMPARE(helperProcesses(), ready);
    }
}

void tst_OpenStyle::openThenSaveShareTheDialog()
{
    Started started;
    auto& [app, dialogs, window] = started;
    const QString opened = writeBmp(app, 70, 20);

    dialogs.chooseFile(opened);
    window.openPicture();
    // The Save dialog proposes the opened picture's file and preselects PNG.
    dialogs.cancelFileDialog();
    window.saveButton();
    QCOMPARE(dialogs.fileRequests().size(), 2);
    const platform::FileRequest save = dialogs.fileRequests().at(1);
    QCOMPARE(save.kind, platform::FileRequest::Kind::Save);
    QCOMPARE(save.fileName, opened);
    QCOMPARE(save.filters.at(save.filterIndex - 1), QStringLiteral("PNG Files (*.png)"));

    // The Save use left filter index 2: Open now preselects its own second entry.
    dialogs.cancelFileDialog();
    window.openPicture();
    const platform::FileRequest open = dialogs.fileRequests().at(2);
    QCOMPARE(open.kind, platform::FileRequest::Kind::Open);
    QCOMPARE(open.filterIndex, 2);
    QCOMPARE(open.filters.at(1), QStringLiteral("ICO Files (*.ico)"));
    QCOMPARE(open.fileName, opened);
    QVERIFY(dialogs.messages().isEmpty());
}

QTEST_MAIN(tst_OpenStyle)
#include "tst_OpenStyle.moc"
