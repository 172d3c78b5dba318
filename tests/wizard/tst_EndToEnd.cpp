// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The real program in a real X server, driven by real input: "Start", the
// Caption page by its header, two lines, a typed caption; the preview on the
// screen against the retained image of the same design made in-process, and
// the window's hints that forbid resizing and maximizing; closed, it leaves
// nothing under HOME.

#include "tests/support/AppFolder.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/RealProgram.h"
#include "tests/support/SessionBus.h"
#include "tests/support/WindowParts.h"
#include "tests/support/X11Tools.h"
#include "tests/support/XvfbServer.h"
#include "tests/wizard/Wizard.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace wizardtest;

class tst_EndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void captionOnScreenAsComposed();
};

void tst_EndToEnd::captionOnScreenAsComposed()
{
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xprop", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1StringView(tool)).isEmpty()) {
            QSKIP(qPrintable(
                QStringLiteral("%1 is not installed (scripts/setup --with-test-tools)").arg(tool)));
        }
    }
    QVERIFY(QFileInfo::exists(QStringLiteral("/usr/bin/import")));
    const QString built = qEnvironmentVariable("QUORVELLE_APP_DIR");
    QVERIFY(QFileInfo(built + QStringLiteral("/quorvelle")).isExecutable());

    // An application folder: the real program beside the real library if it
    // was built, else a library of one white style.
    testsupport::AppFolder app;
    QVERIFY(testsupport::installProgram(app));
    if (QFileInfo(built + QStringLiteral("/Template")).isDir()) {
        QVERIFY(QFile::link(built + QStringLiteral("/Template"), app.templateRoot()));
    } else {
        app.addStyle(QStringLiteral("Plain"), QStringLiteral("Style"),
                     testsupport::AppFolder::solid(100, 30, Qt::white));
    }

    // The design made in-process through the handlers, and where its controls sit.
    MainWindow reference(app.path());
    reference.start();
    const auto centerOf = [&reference](QWidget* control) {
        return control->mapTo(&reference, control->rect().center());
    };
    const QPoint startButton = centerOf(nextButton(reference, 0));
    reference.nextPage();
    QTabBar* bar = headers(reference);
    const QPoint captionHeader = bar->mapTo(&reference, bar->tabRect(2).center());
    pages(reference)->setCurrentPage(2);
    const QPoint doubleButton = centerOf(lineCountButton(reference, 2));
    reference.setLineCount(2);
    const QPoint secondBox = centerOf(captionEdit(reference, 1));
    captionEdit(reference, 1)->setText(QStringLiteral("Hello"));
    const QImage retained = preview(reference)->image();
    const QPoint previewAt = preview(reference)->mapTo(&reference, QPoint(0, 0));

    // The X server, on a display number it picks itself.
    const testsupport::XvfbServer server(QStringLiteral("1024x768x24"));
    const QString display = server.display();
    QVERIFY2(!display.isEmpty(), "Xvfb gave no display number");

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    // A bus of its own, so that libdbus starts none and notes none under HOME.
    const testsupport::SessionBus bus;
    QVERIFY2(!bus.address().isEmpty(), "dbus-daemon gave no address");
    bus.addTo(environment);

    testsupport::OwnedProcess program;
    const QString window = testsupport::startProgram(program, environment, app);
    QVERIFY2(!window.isEmpty(), "the window did not appear");

    const auto xdotool = [&](QStringList arguments) {
        testsupport::runTool(environment, QStringLiteral("xdotool"), arguments);
        QTest::qWait(250);
    };
    const auto clickAt = [&](QPoint at) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
                 QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    };
    clickAt(startButton);
    clickAt(captionHeader);
    clickAt(doubleButton);
    clickAt(secondBox);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Hello")});

    // The screen's preview against the retained image, looked at until the
    // program has caught up with the input (a few seconds at most).
    const QPoint origin = testsupport::windowOrigin(environment, window);
    const QString shot = home.path() + QStringLiteral("/screen.png");
    QImage screen;
    QImage preview;
    QImage expected;
    int differing = -1;
    for (int look = 0; look < 20 && differing != 0; ++look) {
        if (look > 0) {
            QTest::qWait(250);
        }
        screen = testsupport::screenshot(environment, shot);
        QVERIFY(!screen.isNull());
        // A picture with transparent parts shows the frame through them: lay
        // the retained image on the frame's color beside the preview.
        expected = QImage(retained.size(), QImage::Format_RGB32);
        expected.fill(screen.pixel(origin + previewAt + QPoint(-3, retained.height() / 2)));
        QPainter(&expected).drawImage(0, 0, retained);
        preview = screen.copy(QRect(origin + previewAt, expected.size()));
        // Pixel by pixel: the screenshot carries a color space of its own.
        differing = testsupport::differingPixels(preview, expected);
    }
    if (differing != 0) {
        screen.save(QDir::currentPath() + QStringLiteral("/tst_EndToEnd-screen.png"));
        expected.save(QDir::currentPath() + QStringLiteral("/tst_EndToEnd-expected.png"));
    }
    QCOMPARE(preview.size(), expected.size());
    QCOMPARE(differing, 0);

    // Fixed size: the minimum and the maximum size hints are the window's size.
    const QString sizeHints =
        testsupport::runTool(environment, QStringLiteral("xprop"),
                             {QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")});
    QVERIFY2(sizeHints.contains(QStringLiteral("minimum size: 317 by 425")), qPrintable(sizeHints));
    QVERIFY2(sizeHints.contains(QStringLiteral("maximum size: 317 by 425")), qPrintable(sizeHints));

    // The Motif hints (flags, functions, decorations): no maximize among the
    // functions (16) nor the decorations (64); minimize is there (8, 32). Qt
    // always lists the resize function; the equal size hints above are what
    // keep a window manager from resizing.
    const QString motif =
        testsupport::runTool(environment, QStringLiteral("xprop"),
                             {QStringLiteral("-id"), window, QStringLiteral("_MOTIF_WM_HINTS")});
    const QStringList fields = motif.section('=', 1).split(',', Qt::SkipEmptyParts);
    QVERIFY2(fields.size() >= 3, qPrintable(motif));
    bool flagsOk = false;
    bool functionsOk = false;
    bool decorationsOk = false;
    const uint flags = fields.at(0).trimmed().toUInt(&flagsOk, 16);
    const uint functions = fields.at(1).trimmed().toUInt(&functionsOk, 16);
    const uint decorations = fields.at(2).trimmed().toUInt(&decorationsOk, 16);
    QVERIFY2(flagsOk && functionsOk && decorationsOk && (flags & 3) == 3, qPrintable(motif));
    QVERIFY2((functions & 1) == 0 && (functions & 16) == 0 && (functions & 8) != 0, qPrintable(motif));
    QVERIFY2((decorations & 1) == 0 && (decorations & 64) == 0 && (decorations & 32) != 0, qPrintable(motif));

    // Closed as a window manager would close it: the program ends by itself,
    // and its run left nothing under HOME.
    QProcess close;
    close.setProcessEnvironment(environment);
    close.start(QCoreApplication::applicationDirPath() + QStringLiteral("/closeWindow"), {window});
    QVERIFY(close.waitForFinished(10000) && close.exitCode() == 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile::remove(shot);
    const QStringList left =
        QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_EndToEnd.moc"
