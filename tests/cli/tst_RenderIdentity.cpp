// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RenderProgram.h"
#include "library/IconTheme.h"
#include "output/BitmapWriter.h"
#include "picture/PictureLoader.h"
#include "render/renderButton.h"
#include "tests/support/FileCheck.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using clitest::libraryStyle;
using clitest::runRender;
using clitest::testPicture;
using render::ButtonDesign;

Q_DECLARE_METATYPE(render::ButtonDesign)

namespace {

const QStringList formats{"png", "bmp", "tif", "jpg", "pcx", "tga"};

// The converter's file for the bitmap of the design at the scale, as the
// wizard's save makes it: the bitmap written to disk, then conv32 run on it.
QByteArray convertedByConv32(const ButtonDesign& design, const QString& folder, const QString& format,
                             qreal scale = 1.0)
{
    const QString bitmap = folder + "/temp.bmp";
    const QString target = folder + "/conv32." + format;
    QImage button = render::renderButton(design, scale);
    button.setDevicePixelRatio(1.0);
    if (!output::writeBitmap(button, bitmap).isEmpty()) {
        return {};
    }
    QProcess converter;
    converter.start(testsupport::builtConverter(), {bitmap, target});
    if (!converter.waitForFinished(60000) || converter.exitCode() != 0) {
        return {};
    }
    return testsupport::contents(target);
}

} // namespace

class tst_RenderIdentity : public QObject
{
    Q_OBJECT

private slots:
    // In every format the program's file is the converter's, byte for byte.
    void sameBytesAsTheConverter_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ButtonDesign>("design");

        ButtonDesign start;
        start.background = libraryStyle("Aqua Gel", "Aqua");
        QTest::newRow("start, transparent corners") << QStringList{} << start;

        ButtonDesign opaque = start;
        opaque.background = libraryStyle("Quorvelle Texture Styles", "Oak");
        opaque.lines = {"Two", "lines", ""};
        opaque.lineCount = 2;
        opaque.alignment = render::Alignment::Right;
        opaque.color = QColor("#ffe0a0");
        opaque.font = QFont("Liberation Serif");
        opaque.font.setPointSizeF(10);
        opaque.font.setItalic(true);
        opaque.font.setUnderline(true);
        QTest::newRow("opaque texture, font and colour")
            << QStringList{"--set",      "Quorvelle Texture Styles",
                           "--style",    "Oak",
                           "--line",     "Two",
                           "--line",     "lines",
                           "--align",    "right",
                           "--color",    "#ffe0a0",
                           "--font",     "Liberation Serif",
                           "--size",     "10",
                           "--no-bold",  "--italic",
                           "--underline"}
            << opaque;

        ButtonDesign icon = start;
        icon.background = picture::loadPicture(testPicture("ico/python.ico")).image;
        icon.lines = {"A", "B", "C"};
        icon.lineCount = 3;
        icon.alignment = render::Alignment::Left;
        QTest::newRow("icon from disk, three lines left")
            << QStringList{"--background", testPicture("ico/python.ico"),
                           "--line",       "A",
                           "--line",       "B",
                           "--line",       "C",
                           "--align",      "left"}
            << icon;

        ButtonDesign themeIcon = start;
        themeIcon.lines = {"Next", "", ""};
        themeIcon.icon = library::IconTheme().icon("go-next-symbolic");
        QVERIFY(themeIcon.icon);
        themeIcon.icon->position = render::IconPosition::After;
        themeIcon.color = Qt::darkBlue;
        QTest::newRow("a symbolic theme icon after the caption")
            << QStringList{"--line",          "Next",  "--icon",  "go-next-symbolic",
                           "--icon-position", "after", "--color", "#000080"}
            << themeIcon;
    }

    // A batch's icon column gives each row the icon that --icon gives one
    // button, and an empty cell none.
    void theBatchIconColumn()
    {
        const QTemporaryDir folder;
        QVERIFY(testsupport::writeFile(folder.filePath("menu.csv"), "name,line1,icon,icon-size\n"
                                                                    "save,Save,document-save,24\n"
                                                                    "plain,Plain,,\n"));
        const auto batch = runRender({"--batch", "menu.csv", "--out-dir", "batch"}, folder.path());
        QVERIFY2(batch.exitCode == 0, batch.err.constData());
        const auto single =
            runRender({"--line", "Save", "--icon", "document-save", "--icon-size", "24", "-o", "save.png"},
                      folder.path());
        QVERIFY2(single.exitCode == 0, single.err.constData());
        const auto plain = runRender({"--line", "Plain", "-o", "plain.png"}, folder.path());
        QCOMPARE(testsupport::contents(folder.filePath("batch/save.png")),
                 testsupport::contents(folder.filePath("save.png")));
        QCOMPARE(testsupport::contents(folder.filePath("batch/plain.png")),
                 testsupport::contents(folder.filePath("plain.png")));
        QVERIFY(testsupport::contents(folder.filePath("save.png")) !=
                testsupport::contents(folder.filePath("plain.png")));
    }

    void sameBytesAsTheConverter()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ButtonDesign, design);
        QVERIFY(!design.background.isNull());
        for (const QString& format : formats) {
            const QTemporaryDir folder;
            const auto run = runRender(arguments + QStringList{"-o", "render." + format}, folder.path());
            QVERIFY2(run.exitCode == 0, run.err.constData());
            const QByteArray expected = convertedByConv32(design, folder.path(), format);
            QVERIFY2(!expected.isEmpty(), qPrintable(format));
            QVERIFY2(testsupport::contents(folder.filePath("render." + format)) == expected,
                     qPrintable(format));
        }
    }

    // At scale 2 a library style is drawn on its own 2x drawing, not on
    // itself enlarged.
    void doubleSizeUsesTheStylesDrawing_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("style");
        QTest::newRow("flat") << "Flat Modern"
                              << "Midnight";
        QTest::newRow("texture, widest") << "Quorvelle Texture Styles"
                                         << "Oak Wide";
        QTest::newRow("transparent corners") << "Aqua Gel"
                                             << "Aqua";
    }

    void doubleSizeUsesTheStylesDrawing()
    {
        QFETCH(QString, set);
        QFETCH(QString, style);
        ButtonDesign enlarged;
        enlarged.background = libraryStyle(set, style);
        enlarged.lines = {"Home", "", ""};
        ButtonDesign drawn = enlarged;
        picture::PictureLoader loader;
        drawn.background2x = library::loadDoubleSizeDrawing(qEnvironmentVariable("QUORVELLE_APP_DIR") +
                                                                "/Template/" + set + "/" + style,
                                                            enlarged.background.size(), loader);
        QVERIFY(!drawn.background2x.isNull());

        const QTemporaryDir folder;
        const auto run =
            runRender({"--set", set, "--style", style, "--line", "Home", "--scale", "2", "-o", "home.png"},
                      folder.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QByteArray written = testsupport::contents(folder.filePath("home@2x.png"));
        QVERIFY(!written.isEmpty());
        QVERIFY(written == convertedByConv32(drawn, folder.path(), "png", 2.0));
        QVERIFY(written != convertedByConv32(enlarged, folder.path(), "png", 2.0));
    }
};

QTEST_MAIN(tst_RenderIdentity)
#include "tst_RenderIdentity.moc"
