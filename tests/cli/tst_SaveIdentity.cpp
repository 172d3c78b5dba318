// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The file quorvelle-render writes is, byte for byte, the file the wizard's
// Save writes through the converter for the same choices: the real window,
// driven through its own slots with scripted dialogs, in the built
// application folder with its library and converter.

#include "RenderProgram.h"
#include "platform/FileListBox.h"
#include "platform/MessageBox.h"
#include "platform/SortedComboBox.h"
#include "shell/MainWindow.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WindowParts.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using clitest::runRender;
using clitest::testPicture;

namespace {

struct Choices
{
    QString set;     // a set of the library, or empty for a picture
    QString style;   // empty: the set's first
    QString picture; // a file from disk instead
    QStringList lines{"Line 1"};
    render::Alignment alignment = render::Alignment::Center;
    std::optional<platform::FontChoice> font; // changed through the font dialog
};

const QString alignmentWord(render::Alignment alignment)
{
    switch (alignment) {
    case render::Alignment::Left:
        return "left";
    case render::Alignment::Center:
        return "center";
    case render::Alignment::Right:
        return "right";
    }
    return {};
}

// The same choices as options of the command line.
QStringList options(const Choices& choices)
{
    QStringList arguments;
    if (!choices.picture.isEmpty()) {
        arguments << "--background" << choices.picture;
    }
    if (!choices.set.isEmpty()) {
        arguments << "--set" << choices.set;
    }
    if (!choices.style.isEmpty()) {
        arguments << "--style" << choices.style;
    }
    for (const QString& line : choices.lines) {
        arguments << "--line" << line;
    }
    arguments << "--align" << alignmentWord(choices.alignment);
    if (const auto& font = choices.font) {
        arguments << "--font" << font->family << "--size" << QString::number(font->pointSize)
                  << (font->bold ? "--bold" : "--no-bold") << (font->italic ? "--italic" : "--no-italic")
                  << (font->underline ? "--underline" : "--no-underline")
                  << (font->strikeOut ? "--strikeout" : "--no-strikeout") << "--color" << font->color.name();
    }
    return arguments;
}

// Makes the choices in the window as a user would, then saves to target,
// through Save at scale 1 or the preview's "Save at double size..." at 2.
// Returns what went wrong, or nothing.
QString saveInWizard(const Choices& choices, const QString& target, int scale = 1)
{
    testsupport::ScriptedDialogs dialogs;
    MainWindow window(qEnvironmentVariable("QUORVELLE_APP_DIR"));
    window.start();
    if (!choices.picture.isEmpty()) {
        dialogs.chooseFile(choices.picture);
        window.openPicture();
    }
    if (!choices.set.isEmpty()) {
        testsupport::setList(window)->setEditText(choices.set);
        window.chooseSet();
    }
    if (!choices.style.isEmpty()) {
        platform::FileListBox* styles = testsupport::styleList(window);
        for (int index = 0; index < styles->count(); ++index) {
            if (styles->fileName(index) == choices.style) {
                styles->setSelected(index, true);
            }
        }
    }
    if (choices.font) {
        dialogs.answerFont([&choices](platform::FontChoice& choice) { choice = *choices.font; });
        window.changeFont();
    }
    window.setLineCount(static_cast<int>(choices.lines.size()));
    window.setAlignment(choices.alignment);
    for (int line = 0; line < choices.lines.size(); ++line) {
        testsupport::captionEdit(window, line)->setText(choices.lines.at(line));
    }
    dialogs.chooseFile(target);
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    if (scale == 2) {
        window.saveDoubleSize();
    } else {
        window.saveButton();
    }
    if (!dialogs.unexpected().isEmpty()) {
        return dialogs.unexpected().join("; ");
    }
    const QString title = scale == 2 ? "Save Button at Double Size" : "Save Button";
    if (dialogs.fileRequests().isEmpty() || dialogs.fileRequests().last().title != title) {
        return "the save dialog was not titled " + title;
    }
    if (dialogs.messages().isEmpty() || dialogs.messages().last().text != "The button has been saved!") {
        return "the wizard did not save";
    }
    return {};
}

platform::FontChoice font(const QString& name, float size, bool bold, bool italic, bool underline,
                          bool strikeOut, QColor color)
{
    return platform::FontChoice{name, size, bold, italic, underline, strikeOut, color};
}

} // namespace

Q_DECLARE_METATYPE(Choices)

class tst_SaveIdentity : public QObject
{
    Q_OBJECT

private slots:
    void sameFileAsTheWizard_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("scale");

        // The start, in every format.
        for (const char* format : {"png", "bmp", "tif", "jpg", "pcx", "tga"}) {
            QTest::addRow("start as %s", format) << Choices{} << QString(format) << 1;
        }
        // Every set, every line count and alignment, a font with effects, a
        // colour, a picture from disk; the formats taken in turn.
        using render::Alignment;
        QTest::newRow("Aqua Gel, one line")
            << Choices{"Aqua Gel", "", "", {"Home"}, Alignment::Center, std::nullopt} << "png" << 1;
        QTest::newRow("Aqua Gel/Pink, two lines left")
            << Choices{"Aqua Gel", "Pink", "", {"Our", "products"}, Alignment::Left, std::nullopt} << "bmp"
            << 1;
        QTest::newRow("Brushed Metal, three lines right")
            << Choices{"Brushed Metal", "", "", {"One", "Two", "Three"}, Alignment::Right, std::nullopt}
            << "tif" << 1;
        QTest::newRow("Classic Bevel, two lines right, an empty first")
            << Choices{"Classic Bevel", "", "", {"", "Second"}, Alignment::Right, std::nullopt} << "jpg" << 1;
        QTest::newRow("Flat Modern, white")
            << Choices{"Flat Modern",
                       "",
                       "",
                       {"Contact"},
                       Alignment::Center,
                       font("Arial", 8.25f, true, false, false, false, Qt::white)}
            << "pcx" << 1;
        QTest::newRow("Glass, a font with effects, three lines left")
            << Choices{"Glass",
                       "",
                       "",
                       {"Serif", "with", "effects"},
                       Alignment::Left,
                       font("Liberation Serif", 10.5f, false, true, true, true, QColor("#203080"))}
            << "tga" << 1;
        QTest::newRow("Pill, large, right")
            << Choices{"Pill",
                       "",
                       "",
                       {"Big"},
                       Alignment::Right,
                       font("Liberation Sans", 14.0f, true, false, false, false, QColor("#801010"))}
            << "png" << 1;
        QTest::newRow("Quorvelle Texture Styles, three lines")
            << Choices{"Quorvelle Texture Styles", "",          "", {"Wood", "and", "stone"},
                       Alignment::Center,          std::nullopt}
            << "png" << 1;
        QTest::newRow("an icon from disk, two lines")
            << Choices{"", "", testPicture("ico/python.ico"), {"Py", "thon"}, Alignment::Center, std::nullopt}
            << "png" << 1;
        QTest::newRow("a WMF from disk, right")
            << Choices{"", "", testPicture("wmf/formula1.wmf"), {"Formula"}, Alignment::Right, std::nullopt}
            << "bmp" << 1;
        QTest::newRow("a metafile from disk")
            << Choices{"", "", testPicture("emf/test-007.emf"), {"EMF"}, Alignment::Left, std::nullopt}
            << "tif" << 1;
        // As SVG, where a metafile's drawing goes in as shapes.
        QTest::newRow("an EMF from disk as SVG")
            << Choices{"", "", testPicture("emf/test-007.emf"), {"EMF"}, Alignment::Left, std::nullopt}
            << "svg" << 1;
        QTest::newRow("another EMF as SVG, two lines")
            << Choices{"",          "", testPicture("emf/test-012.emf"), {"Two", "lines"}, Alignment::Center,
                       std::nullopt}
            << "svg" << 1;
        QTest::newRow("a WMF from disk as SVG")
            << Choices{"", "", testPicture("wmf/formula1.wmf"), {"Formula"}, Alignment::Right, std::nullopt}
            << "svg" << 1;

        // --scale 2 writes what the wizard's double-size save writes: a
        // library style on its own 2x drawing, a picture from disk enlarged.
        QTest::newRow("double size, Flat Modern/Midnight, white")
            << Choices{"Flat Modern",
                       "Midnight",
                       "",
                       {"Home"},
                       Alignment::Center,
                       font("Arial", 8.25f, true, false, false, false, Qt::white)}
            << "png" << 2;
        QTest::newRow("double size, Brushed Metal, two lines left")
            << Choices{"Brushed Metal", "", "", {"Our", "products"}, Alignment::Left, std::nullopt} << "png"
            << 2;
        QTest::newRow("double size, an icon from disk")
            << Choices{"", "", testPicture("ico/python.ico"), {"Py"}, Alignment::Right, std::nullopt} << "png"
            << 2;
    }

    void sameFileAsTheWizard()
    {
        QFETCH(Choices, choices);
        QFETCH(QString, format);
        QFETCH(int, scale);
        const QTemporaryDir folder;
        // The double-size file is marked so in both names.
        const QString mark = scale == 2 ? "@2x" : "";
        const QString wizardTarget = folder.filePath("wizard" + mark + "." + format);
        const QString why = saveInWizard(choices, wizardTarget, scale);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        QStringList arguments = options(choices);
        if (scale != 1) {
            arguments << "--scale" << QString::number(scale);
        }
        const auto run = runRender(arguments + QStringList{"-o", "render." + format}, folder.path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QByteArray wizard = testsupport::contents(wizardTarget);
        QVERIFY(!wizard.isEmpty());
        QVERIFY(testsupport::contents(folder.filePath("render" + mark + "." + format)) == wizard);
    }

    // With no option but its one line, the program writes what the wizard
    // saves right after start-up.
    void defaultsAreTheWizardsStart()
    {
        const QTemporaryDir folder;
        const QString why = saveInWizard(Choices{}, folder.filePath("wizard.png"));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const auto run = runRender({"--line", "Line 1", "-o", "render.png"}, folder.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(testsupport::contents(folder.filePath("render.png")) ==
                testsupport::contents(folder.filePath("wizard.png")));
    }
};

QTEST_MAIN(tst_SaveIdentity)
#include "tst_SaveIdentity.moc"
