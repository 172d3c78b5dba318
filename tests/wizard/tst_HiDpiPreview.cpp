// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The real program on a real X server at a device pixel ratio of 2: the
// preview on the screen is the button rendered at scale 2 (a library style's
// own 2x drawing, a picture from disk enlarged smoothly, the caption laid out
// at that size), not the 1x button enlarged; the Menu key opens the
// preview's menu there.

#include "library/DoubleSizeDrawing.h"
#include "picture/PictureLoader.h"
#include "render/renderButton.h"
#include "tests/support/AppFolder.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/RealProgram.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"
#include "tests/support/X11Tools.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::runTool;

namespace {

constexpr int ratio = 2;

QString builtApp()
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR");
}

// image laid on the frame as the screen shows its see-through parts: each
// row on the frame's color just left of it (the frame shades from top to
// bottom).
QImage onFrame(const QImage& image, const QImage& screen, QPoint topLeft)
{
    QImage laid(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < laid.height(); ++y) {
        const QRgb frame = screen.pixel(topLeft + QPoint(-3, y));
        std::fill_n(reinterpret_cast<QRgb*>(laid.scanLine(y)), laid.width(), frame);
    }
    QImage plain = image;
    plain.setDevicePixelRatio(1.0);
    QPainter(&laid).drawImage(0, 0, plain);
    return laid;
}

} // namespace

class tst_HiDpiPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QLatin1StringView(tool)).isEmpty()) {
                QSKIP(qPrintable(
                    QStringLiteral("%1 is not installed (scripts/setup --with-test-tools)").arg(tool)));
            }
        }
        QVERIFY(QFileInfo::exists(QStringLiteral("/usr/bin/import")));
        QVERIFY(QFileInfo(builtApp() + QStringLiteral("/quorvelle")).isExecutable());
        m_server = std::make_unique<testsupport::XvfbServer>(QStringLiteral("1280x1024x24"));
        QVERIFY2(!m_server->display().isEmpty(), "Xvfb gave no display number");
        QVERIFY(m_home.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DISPLAY"), m_server->display());
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
    }

    void previewAtTheScreensRatio_data()
    {
        QTest::addColumn<QString>("style");   // set/style of the built library, or empty
        QTest::addColumn<QString>("picture"); // a picture from disk opened with "Open", or empty
        QTest::newRow("Aqua Gel") << "Aqua Gel/Blue"
                                  << "";
        QTest::newRow("Brushed Metal") << "Brushed Metal/Steel"
                                       << "";
        QTest::newRow("Classic Bevel") << "Classic Bevel/Navy"
                                       << "";
        QTest::newRow("Flat Modern") << "Flat Modern/Cloud"
                                     << "";
        QTest::newRow("Glass") << "Glass/Smoke"
                               << "";
        QTest::newRow("Pill") << "Pill/Teal Pill"
                              << "";
        QTest::newRow("Texture Styles") << "Quorvelle Texture Styles/Oak"
                                        << "";
        QTest::newRow("picture from disk, see-through")
            << "" << testsupport::testPictures() + QStringLiteral("/ico/python.ico");
    }

    void previewAtTheScreensRatio()
    {
        QFETCH(QString, style);
        QFETCH(QString, picture);

        // The application folder: the real program and one style, the
        // library's own with its 2x drawing, or a plain one to open from.
        testsupport::AppFolder app;
        QVERIFY(testsupport::installProgram(app));
        QVERIFY(QFile::link(builtApp() + QStringLiteral("/quorvelle-metafile"),
                            app.path() + QStringLiteral("/quorvelle-metafile")));
        if (!style.isEmpty()) {
            const QString source = builtApp() + QStringLiteral("/Template/") + style;
            const QString set = style.section('/', 0, 0);
            app.addSet(set);
            for (const QString& file : {source, library::doubleSizeDrawingPath(source)}) {
                QVERIFY(QFile::copy(file, app.templateRoot() + '/' + set + '/' + QFileInfo(file).fileName()));
            }
        } else {
            app.addStyle(QStringLiteral("Plain"), QStringLiteral("Start"),
                         testsupport::AppFolder::solid(100, 30, Qt::white));
        }

        // The same design in process, at ratio 1, and where its controls sit.
        testsupport::ScriptedDialogs dialogs;
        MainWindow reference(app.path());
        reference.start();
        const auto at = [&reference](QWidget* control, QPoint inside) {
            return control->mapTo(&reference, inside) * ratio;
        };
        const QPoint startButton = at(testsupport::nextButton(reference, 0), QPoint(10, 10));
        reference.nextPage();
        const QPoint openButton =
            at(testsupport::part<QPushButton>(reference, QStringLiteral("openButton")), QPoint(10, 10));
        if (!picture.isEmpty()) {
            dialogs.chooseFile(picture);
            reference.openPicture();
        }
        const render::ButtonDesign design = reference.design();
        QCOMPARE(design.background2x.isNull(), style.isEmpty());
        const QImage sharp = render::renderButton(design, ratio);
        const QImage enlarged = render::renderButton(design).scaled(sharp.size(), Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
        const QPoint previewAt = at(testsupport::preview(reference), QPoint(0, 0));

        testsupport::OwnedProcess quorvelle;
        const QString window = testsupport::startProgram(quorvelle, m_environment, app);
        QVERIFY2(!window.isEmpty(), "the window did not appear");
        const auto xdotool = [&](const QStringList& arguments) {
            runTool(m_environment, QStringLiteral("xdotool"), arguments);
            QTest::qWait(250);
        };
        const auto clickAt = [&](QPoint point) {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                     QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                     QStringLiteral("1")});
        };
        if (!picture.isEmpty()) {
            // Start, then Open: the file dialog takes the typed path. Typed
            // only once the dialog is there, and again while it stays: on a
            // slow machine its completer can take the Return for itself.
            clickAt(startButton);
            clickAt(openButton);
            const QString dialogTitle = QStringLiteral("Open Button Style");
            const QString dialog = testsupport::visibleWindow(m_environment, dialogTitle);
            QVERIFY2(!dialog.isEmpty(), "the Open dialog did not appear");
            const auto dialogShown = [&] {
                return !runTool(m_environment, QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), dialogTitle})
                            .trimmed()
                            .isEmpty();
            };
            for (int attempt = 0; attempt < 3 && dialogShown(); ++attempt) {
                xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
                xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
                xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), picture});
                QTest::qWait(500);
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                for (int wait = 0; wait < 12 && dialogShown(); ++wait) {
                    QTest::qWait(250);
                }
            }
            QVERIFY2(!dialogShown(), "the Open dialog did not take the typed path");
        }

        const QPoint origin = testsupport::windowOrigin(m_environment, window);
        const QString shot = m_home.filePath(QStringLiteral("screen.png"));
        QImage screen;
        QImage shown;
        QImage expected;
        int differing = -1;
        for (int look = 0; look < 20 && differing != 0; ++look) {
            if (look > 0) {
                QTest::qWait(250);
            }
            screen = testsupport::screenshot(m_environment, shot);
            QVERIFY(!screen.isNull());
            expected = onFrame(sharp, screen, origin + previewAt);
            shown = screen.copy(QRect(origin + previewAt, expected.size()));
            differing = testsupport::differingPixels(shown, expected);
        }
        if (differing != 0) {
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
            screen.save(QDir::currentPath() + QStringLiteral("/tst_HiDpiPreview-%1-screen.png").arg(name));
            expected.save(QDir::currentPath() +
                          QStringLiteral("/tst_HiDpiPreview-%1-expected.png").arg(name));
        }
        QCOMPARE(shown.size(), design.background.size() * ratio);
        QCOMPARE(differing, 0);

        // Not what enlarging the 1x button gives: the caption at least is drawn
        // afresh at twice the size.
        const int fromEnlarged =
            testsupport::differingPixels(shown, onFrame(enlarged, screen, origin + previewAt));
        QVERIFY2(fromEnlarged > shown.width() * shown.height() / 50,
                 qPrintable(QString::number(fromEnlarged)));
    }

    // Under a real X server the Menu key on the focused preview opens one
    // menu, as does a right click.
    void menuByMenuKeyAndRightClick()
    {
        testsupport::AppFolder app;
        QVERIFY(testsupport::installProgram(app));
        app.addStyle(QStringLiteral("Plain"), QStringLiteral("Start"),
                     testsupport::AppFolder::solid(100, 30, Qt::white));
        // How many presses of Tab bring the focus from "Start" to the preview,
        // counted in process.
        MainWindow reference(app.path());
        reference.start();
        QVERIFY(QTest::qWaitForWindowActive(&reference));
        QWidget* const referencePreview = testsupport::preview(reference);
        const QPoint previewCenter = referencePreview->mapTo(&reference, QPoint(50, 15)) * ratio;
        int tabs = 0;
        for (; tabs < 12 && QApplication::focusWidget() != referencePreview; ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), referencePreview);

        testsupport::OwnedProcess quorvelle;
        const QString window = testsupport::startProgram(quorvelle, m_environment, app);
        QVERIFY2(!window.isEmpty(), "the window did not appear");
        const QString pid = QString::number(quorvelle.processId());
        const auto visibleWindows = [&] {
            return runTool(m_environment, QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), pid})
                .split('\n', Qt::SkipEmptyParts)
                .size();
        };
        const auto xdotool = [&](const QStringList& arguments) {
            runTool(m_environment, QStringLiteral("xdotool"), arguments);
            QTest::qWait(300);
        };
        QCOMPARE(visibleWindows(), 1);

        // Tab brings the focus to the preview; the Menu key opens the menu.
        for (int tab = 0; tab < tabs; ++tab) {
            xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        }
        xdotool({QStringLiteral("key"), QStringLiteral("Menu")});
        QTRY_COMPARE(visibleWindows(), 2);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_COMPARE(visibleWindows(), 1);

        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                 QString::number(previewCenter.x()), QString::number(previewCenter.y()),
                 QStringLiteral("click"), QStringLiteral("3")});
        QTRY_COMPARE(visibleWindows(), 2);
    }

private:
    std::unique_ptr<testsupport::XvfbServer> m_server;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
};

QTEST_MAIN(tst_HiDpiPreview)
#include "tst_HiDpiPreview.moc"
