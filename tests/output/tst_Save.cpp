// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Saving the button through the real converter, driven through the real
// window with scripted dialogs: the dialog's settings, the extension and
// existence tests, every format read back by an independent decoder, awkward
// target paths, overwrites through links keeping the file's permissions,
// read-only targets refused, and every way the converter can fail. After each
// test nothing is left in the application folder or the temporary location.

#include "platform/ImageBox.h"
#include "platform/MessageBox.h"
#include "tests/output/SaveWorkshop.h"
#include "tests/support/FileCheck.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/WindowParts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

using outputtest::SaveWorkshop;
using testsupport::contents;
using testsupport::writeFile;

namespace {

const QString saved = QStringLiteral("Saved [plain] The button has been saved!");
const QString unsupported = QStringLiteral("Not Saved [warning] That file format is not supported!");
const QString overwriteQuestion =
    QStringLiteral("Overwrite File [yes/no] The file already exists, do you want to overwrite it?");
const QString declined = QStringLiteral("Not Saved [plain] The button was NOT saved!");

QString shown(const platform::MessageRequest& message)
{
    const auto style = [](platform::MessageStyle style) {
        switch (style) {
        case platform::MessageStyle::Plain:
            return QStringLiteral("plain");
        case platform::MessageStyle::Warning:
            return QStringLiteral("warning");
        case platform::MessageStyle::YesNo:
            return QStringLiteral("yes/no");
        }
        return QString();
    };
    return QStringLiteral("%1 [%2] %3").arg(message.title, style(message.style), message.text);
}

QStringList shown(const testsupport::ScriptedDialogs& dialogs)
{
    QStringList all;
    for (const platform::MessageRequest& message : dialogs.messages()) {
        all << shown(message);
    }
    return all;
}

// Every entry under folder, as paths relative to it.
QStringList everythingUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folder).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

// The format PIL finds in the file's content.
QString formatByPil(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom PIL import Image\nprint(Image.open(sys.argv[1]).format)"),
                  path});
    python.waitForFinished(30000);
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_Save : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialogSettingsAndProposedName();
    void cancelDoesNothing();
    void extensionTable_data();
    void extensionTable();
    void overwrite_data();
    void overwrite();
    void overwriteKeepsLinksAndPermissions_data();
    void overwriteKeepsLinksAndPermissions();
    void readOnlyTargetsAreRefused_data();
    void readOnlyTargetsAreRefused();
    void everyFormatHoldsThePreview_data();
    void everyFormatHoldsThePreview();
    void transparentCorners_data();
    void transparentCorners();
    void awkwardTargetPaths_data();
    void awkwardTargetPaths();
    void converterFailures_data();
    void converterFailures();
    void successWithoutAFileIsNoSave();
    void unwritableTargets_data();
    void unwritableTargets();
    void unusableTemporaryLocation_data();
    void unusableTemporaryLocation();

private:
    SaveWorkshop& shop() { return *m_shop; }
    void useBackground(const QImage& background);
    void saveAs(const QString& path, std::optional<int> filterIndex = std::nullopt);
    // Tests that need the real converter start with
    // QVERIFY2(m_hasConverter, notBuilt).
    static constexpr const char* notBuilt = "conv32 is not built in the application folder";
    QImage shownButton() const { return testsupport::preview(*m_shop->window)->image(); }

    std::optional<SaveWorkshop> m_shop;
    bool m_hasConverter = false;
    QStringList m_scratchBefore;
};

void tst_Save::init()
{
    m_scratchBefore = outputtest::scratchFolders();
    useBackground(outputtest::gradientBackground());
}

void tst_Save::cleanup()
{
    QCOMPARE(shop().strayAppFiles(), QStringList());
    QCOMPARE(outputtest::scratchFolders(), m_scratchBefore);
    QCOMPARE(shop().dialogs.unexpected(), QStringList());
    QVERIFY(!QGuiApplication::overrideCursor());
    m_shop.reset();
}

void tst_Save::useBackground(const QImage& background)
{
    m_shop.reset();
    m_shop.emplace(background);
    m_hasConverter = shop().installRealConverter();
}

void tst_Save::saveAs(const QString& path, std::optional<int> filterIndex)
{
    shop().dialogs.chooseFile(path, filterIndex);
    shop().window->saveButton();
}

void tst_Save::dialogSettingsAndProposedName()
{
    QVERIFY2(m_hasConverter, notBuilt);
    // As a picture opened as a style leaves the shared dialog.
    const QString opened = shop().target(QStringLiteral("opened.bmp"));
    QVERIFY(shownButton().save(opened, "BMP"));
    const QByteArray original = contents(opened);
    shop().dialogs.chooseFile(opened, 1);
    QVERIFY(shop().window->sharedDialog().getOpenFileName(
        shop().window.get(), QStringLiteral("Open Button Style"), {QStringLiteral("BMP Files (*.bmp)")}));

    // Accepting the proposal leads to the overwrite question for that picture.
    shop().dialogs.answerMessage(platform::MessageAnswer::No);
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(opened);

    QCOMPARE(shop().dialogs.fileRequests().size(), 2); // the Open, then the Save
    const platform::FileRequest request = shop().dialogs.fileRequests().constLast();
    QCOMPARE(request.kind, platform::FileRequest::Kind::Save);
    QCOMPARE(request.title, QStringLiteral("Save Button"));
    QCOMPARE(request.filters, (QStringList{"All Files (*.*)", "PNG Files (*.png)", "BMP Files (*.bmp)",
                                           "TIF Files (*.tif)", "JPG Files (*.jpg)", "PCX Files (*.pcx)",
                                           "TGA Files (*.tga)", "SVG Files (*.svg)"}));
    QCOMPARE(request.filterIndex, 2);
    QCOMPARE(request.fileName, opened);
    QCOMPARE(shown(shop().dialogs), (QStringList{overwriteQuestion, declined}));
    QCOMPARE(contents(opened), original);

    // The next save proposes what this one chose.
    const QString next = shop().target(QStringLiteral("next.png"));
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(next);
    shop().dialogs.cancelFileDialog();
    shop().window->saveButton();
    QCOMPARE(shop().dialogs.fileRequests().last().fileName, next);
}

void tst_Save::cancelDoesNothing()
{
    shop().dialogs.cancelFileDialog();
    shop().window->saveButton();

    QCOMPARE(shop().dialogs.fileRequests().size(), 1);
    QCOMPARE(shown(shop().dialogs), QStringList());
    QCOMPARE(everythingUnder(shop().targets.path()), QStringList());
}

void tst_Save::extensionTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("png") << "b.png" << 2 << true;
    QTest::newRow("Png") << "b.Png" << 2 << true;
    QTest::newRow("PNG under All Files") << "b.PNG" << 1 << true;
    QTest::newRow("png under the BMP entry") << "b.png" << 3 << true;
    QTest::newRow("dot-name .png") << ".png" << 2 << true;
    for (int index = 1; index <= 7; ++index) {
        const QByteArray entry = QByteArray::number(index);
        QTest::newRow("jpeg, entry " + entry) << "b.jpeg" << index << false;
        QTest::newRow("tiff, entry " + entry) << "b.tiff" << index << false;
        QTest::newRow("no extension, entry " + entry) << "button" << index << false;
    }
    QTest::newRow("png without its dot") << "bpng" << 2 << false;
    QTest::newRow("extension then more") << "b.png.txt" << 2 << false;
    QTest::newRow("gif") << "b.gif" << 1 << false;
}

void tst_Save::extensionTable()
{
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    QFETCH(bool, accepted);
    if (accepted) {
        QVERIFY2(m_hasConverter, notBuilt);
    }
    const QString target = shop().target(name);

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target, filterIndex);

    QCOMPARE(shown(shop().dialogs), QStringList{accepted ? saved : unsupported});
    QCOMPARE(everythingUnder(shop().targets.path()), accepted ? QStringList{name} : QStringList());
    if (accepted) {
        QCOMPARE(formatByPil(target), QStringLiteral("PNG"));
    }
}

void tst_Save::overwrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<platform::MessageAnswer>("answer");

    QTest::newRow("yes") << "b.png" << platform::MessageAnswer::Yes;
    QTest::newRow("no") << "b.png" << platform::MessageAnswer::No;
    QTest::newRow("upper-case name, yes") << "B.TGA" << platform::MessageAnswer::Yes;
    QTest::newRow("dot-name, no") << ".b.png" << platform::MessageAnswer::No;
    QTest::newRow("dot-name, yes") << ".b.bmp" << platform::MessageAnswer::Yes;
}

void tst_Save::overwrite()
{
    QFETCH(QString, name);
    QFETCH(platform::MessageAnswer, answer);
    QVERIFY2(m_hasConverter, notBuilt);
    const QString target = shop().target(name);
    const QByteArray old("an older file that is no picture");
    QVERIFY(writeFile(target, old));

    shop().dialogs.answerMessage(answer);
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target);

    if (answer == platform::MessageAnswer::Yes) {
        QCOMPARE(shown(shop().dialogs), (QStringList{overwriteQuestion, saved}));
        QCOMPARE(testsupport::largestChannelDifference(testsupport::decodedByPil(target), shownButton()), 0);
    } else {
        QCOMPARE(shown(shop().dialogs), (QStringList{overwriteQuestion, declined}));
        QCOMPARE(contents(target), old);
    }
    QCOMPARE(everythingUnder(shop().targets.path()), QStringList{name});
}

namespace {

// The file an overwrite replaces, at real/b.png below the targets, and the
// path the user picks: the file itself or link.png, a link to it.
struct ExistingTarget
{
    QString file;
    QString chosen;
};

std::optional<ExistingTarget> placeExisting(const QString& targets, mode_t mode, bool throughLink)
{
    const QString file = targets + QStringLiteral("/real/b.png");
    const QString link = targets + QStringLiteral("/link.png");
    if (!QDir().mkpath(targets + QStringLiteral("/real")) || !writeFile(file, "an older file") ||
        ::chmod(QFile::encodeName(file).constData(), mode) != 0 ||
        (throughLink && !QFile::link(QStringLiteral("real/b.png"), link))) {
        return std::nullopt;
    }
    return ExistingTarget{file, throughLink ? link : file};
}

mode_t modeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

void tst_Save::overwriteKeepsLinksAndPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("private file") << 0600 << false;
    QTest::newRow("file the group may read") << 0640 << false;
    QTest::newRow("link to a file in another folder") << 0644 << true;
    QTest::newRow("link to a private file") << 0600 << true;
}

void tst_Save::overwriteKeepsLinksAndPermissions()
{
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    QVERIFY2(m_hasConverter, notBuilt);
    const std::optional<ExistingTarget> existing =
        placeExisting(shop().targets.path(), mode_t(mode), throughLink);
    QVERIFY(existing);
    const QStringList before = everythingUnder(shop().targets.path());

    shop().dialogs.answerMessage(platform::MessageAnswer::Yes);
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(existing->chosen);

    QCOMPARE(shown(shop().dialogs), (QStringList{overwriteQuestion, saved}));
    // The picture went where the link points; the link is still a link.
    QCOMPARE(testsupport::largestChannelDifference(testsupport::decodedByPil(existing->file), shownButton()),
             0);
    if (throughLink) {
        QCOMPARE(QFileInfo(existing->chosen).symLinkTarget(), existing->file);
    }
    QCOMPARE(modeOf(existing->file), mode_t(mode));
    QCOMPARE(everythingUnder(shop().targets.path()), before);
}

void tst_Save::readOnlyTargetsAreRefused_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("read-only file") << false;
    QTest::newRow("link to a read-only file") << true;
}

void tst_Save::readOnlyTargetsAreRefused()
{
    QFETCH(bool, throughLink);
    QVERIFY2(m_hasConverter, notBuilt);
    const std::optional<ExistingTarget> existing = placeExisting(shop().targets.path(), 0444, throughLink);
    QVERIFY(existing);

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(existing->chosen);

    // Said at once, in the wizard's own words: no overwrite question, and no
    // converter was asked (it would refuse in words of its own).
    QCOMPARE(shown(shop().dialogs),
             QStringList{
                 QStringLiteral("Not Saved [warning] The button was NOT saved: that file is read-only.\n") +
                 existing->chosen});
    QCOMPARE(contents(existing->file), QByteArray("an older file"));
    QCOMPARE(modeOf(existing->file), mode_t(0444));
}

void tst_Save::everyFormatHoldsThePreview_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lossless");

    // clang-format off
    QTest::newRow("png") << "b.png" << "PNG" << true;
    QTest::newRow("bmp") << "b.bmp" << "BMP" << true;
    QTest::newRow("tif") << "b.tif" << "TIFF" << true;
    QTest::newRow("jpg") << "b.jpg" << "JPEG" << false;
    QTest::newRow("pcx") << "b.pcx" << "PCX" << true;
    QTest::newRow("tga") << "b.tga" << "TGA" << true;
    // clang-format on
}

void tst_Save::everyFormatHoldsThePreview()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(bool, lossless);
    QVERIFY2(m_hasConverter, notBuilt);
    const QString target = shop().target(name);

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target);

    QCOMPARE(shown(shop().dialogs), QStringList{saved});
    QCOMPARE(formatByPil(target), format);
    const QImage decoded = testsupport::decodedByPil(target);
    QCOMPARE(decoded.size(), shownButton().size());
    if (lossless) {
        QCOMPARE(testsupport::largestChannelDifference(decoded, shownButton()), 0);
    } else {
        const double mean = testsupport::meanChannelDifference(decoded, shownButton());
        QVERIFY2(mean >= 0 && mean < 3.0, qPrintable(QString::number(mean)));
    }
}

void tst_Save::transparentCorners_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keepsAlpha");

    QTest::newRow("png") << "b.png" << true;
    QTest::newRow("tif") << "b.tif" << true;
    QTest::newRow("tga") << "b.tga" << true;
    QTest::newRow("bmp") << "b.bmp" << false;
    QTest::newRow("pcx") << "b.pcx" << false;
    QTest::newRow("jpg") << "b.jpg" << false;
}

void tst_Save::transparentCorners()
{
    QFETCH(QString, name);
    QFETCH(bool, keepsAlpha);
    QVERIFY2(m_hasConverter, notBuilt);
    useBackground(outputtest::roundedBackground());
    QCOMPARE(shownButton().pixelColor(0, 0).alpha(), 0);
    const QString target = shop().target(name);

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target);

    QCOMPARE(shown(shop().dialogs), QStringList{saved});
    const QImage decoded = testsupport::decodedByPil(target);
    QCOMPARE(decoded.size(), shownButton().size());
    if (keepsAlpha) {
        QCOMPARE(testsupport::largestChannelDifference(decoded, shownButton()), 0);
    } else {
        // Flattened on white: the corner is white, the middle the button's own.
        const QColor corner = decoded.pixelColor(0, 0);
        QCOMPARE(corner.alpha(), 255);
        QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245,
                 qPrintable(corner.name()));
        const QColor middle = decoded.pixelColor(60, 2);
        QVERIFY2(std::abs(middle.green() - 140) < 8 && std::abs(middle.red() - 30) < 8,
                 qPrintable(middle.name()));
    }
}

void tst_Save::awkwardTargetPaths_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("spaces") << "my buttons/a  button .png";
    QTest::newRow("quotes") << "say \"hi\" it's.png";
    QTest::newRow("dollar") << "$HOME and ${PATH}.png";
    QTest::newRow("command substitution") << "$(touch pwned) `touch pwned`.bmp";
    QTest::newRow("semicolon and ampersand") << "a; touch pwned & b.tif";
    QTest::newRow("leading dash") << "-o.png";
    QTest::newRow("leading dashes, folder too") << "--help/--version.tga";
    QTest::newRow("non-ASCII") << "Grüße ñ 日本語 ☃.png";
    QTest::newRow("backslash and star") << "back\\slash *.pcx";
}

void tst_Save::awkwardTargetPaths()
{
    QFETCH(QString, name);
    QVERIFY2(m_hasConverter, notBuilt);
    const QString target = shop().target(name);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QStringList expected = everythingUnder(shop().targets.path());
    expected << name;
    expected.sort();

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target);

    QCOMPARE(shown(shop().dialogs), QStringList{saved});
    QCOMPARE(everythingUnder(shop().targets.path()), expected);
    QCOMPARE(testsupport::largestChannelDifference(testsupport::decodedByPil(target), shownButton()), 0);
    QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
}

void tst_Save::converterFailures_data()
{
    QTest::addColumn<QString>("program"); // what stands in the converter's place; empty: nothing
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("message");  // the start of the message
    QTest::addColumn<QString>("mentions"); // what else it says

    // clang-format off
    QTest::newRow("missing") << "" << false << "The converter program was not found:\n" << "/conv32";
    QTest::newRow("not executable") << "/bin/true" << false << "The converter program could not be started:\n"
                                    << "ermission denied";
    // Real programs that are no converter: false fails without a word, sleep
    // takes the paths for durations and says so on its first line.
    QTest::newRow("fails without a word") << "/bin/false" << true << "The converter failed with exit status 1." << "";
    QTest::newRow("fails with a line") << "/bin/sleep" << true << "The converter failed:\n" << "invalid time interval";
    // clang-format on
}

void tst_Save::converterFailures()
{
    QFETCH(QString, program);
    QFETCH(bool, executable);
    QFETCH(QString, message);
    QFETCH(QString, mentions);
    QFile::remove(shop().converterPath());
    if (!program.isEmpty()) {
        QVERIFY(shop().installProgramAsConverter(program));
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        QVERIFY(QFile::setPermissions(shop().converterPath(), permissions));
    }

    // A new target is not made, an existing one stays as it was.
    const QString fresh = shop().target(QStringLiteral("new.png"));
    const QString existing = shop().target(QStringLiteral("keep.png"));
    const QByteArray old("the user's own file");
    QVERIFY(writeFile(existing, old));
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(fresh);
    shop().dialogs.answerMessage(platform::MessageAnswer::Yes);
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(existing);

    const QList<platform::MessageRequest>& messages = shop().dialogs.messages();
    QCOMPARE(messages.size(), 3);
    QCOMPARE(shown(messages.at(1)), overwriteQuestion);
    for (const platform::MessageRequest& failure : {messages.at(0), messages.at(2)}) {
        QCOMPARE(failure.title, QStringLiteral("Not Saved"));
        QCOMPARE(failure.style, platform::MessageStyle::Warning);
        QVERIFY2(failure.text.startsWith(message), qPrintable(failure.text));
        QVERIFY2(failure.text.contains(mentions), qPrintable(failure.text));
        QVERIFY(!failure.text.contains(QLatin1Char('\n'), Qt::CaseSensitive) ||
                failure.text.count(QLatin1Char('\n')) == 1);
    }
    QCOMPARE(everythingUnder(shop().targets.path()), QStringList{"keep.png"});
    QCOMPARE(contents(existing), old);
}

void tst_Save::successWithoutAFileIsNoSave()
{
    // true exits 0 and writes nothing.
    QFile::remove(shop().converterPath());
    QVERIFY(shop().installProgramAsConverter(QStringLiteral("/bin/true")));
    const QString target = shop().target(QStringLiteral("b.png"));

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target);

    QCOMPARE(shown(shop().dialogs),
             QStringList{"Not Saved [warning] The converter reported success but wrote no file:\n" + target});
    QCOMPARE(everythingUnder(shop().targets.path()), QStringList());
}

void tst_Save::unwritableTargets_data()
{
    QTest::addColumn<QString>("folder");   // made first (relative to the targets), empty for none
    QTest::addColumn<QString>("existing"); // a file placed in it before, empty for none
    QTest::addColumn<QString>("target");   // relative to the targets, or absolute
    QTest::addColumn<bool>("readOnly");

    // clang-format off
    QTest::newRow("a folder named like a picture") << "dir.png" << "inside" << "dir.png" << false;
    QTest::newRow("a folder that does not exist") << "" << "" << "absent/b.png" << false;
    QTest::newRow("a file standing in for the folder") << "" << "plain" << "plain/b.png" << false;
    QTest::newRow("read-only folder, new file") << "ro" << "" << "ro/b.png" << true;
    QTest::newRow("read-only folder, existing file") << "ro" << "b.png" << "ro/b.png" << true;
    // /proc takes no new files, even from root.
    QTest::newRow("a system folder") << "" << "" << "/proc/quorvelle-button.png" << false;
    // clang-format on
}

void tst_Save::unwritableTargets()
{
    QFETCH(QString, folder);
    QFETCH(QString, existing);
    QFETCH(QString, target);
    QFETCH(bool, readOnly);
    QVERIFY2(m_hasConverter, notBuilt);
    if (readOnly && geteuid() == 0) {
        QSKIP("file modes do not bind root");
    }
    const QDir targets(shop().targets.path());
    const QByteArray old("nothing may change this");
    if (!folder.isEmpty()) {
        QVERIFY(targets.mkpath(folder));
    }
    if (!existing.isEmpty()) {
        QVERIFY(writeFile(targets.filePath(folder.isEmpty() ? existing : folder + "/" + existing), old));
    }
    if (readOnly) {
        QVERIFY(QFile::setPermissions(targets.filePath(folder), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = everythingUnder(targets.path());
    const QString path = QDir::isAbsolutePath(target) ? target : targets.filePath(target);
    const bool asked = QFileInfo(path).isFile();

    if (asked) {
        shop().dialogs.answerMessage(platform::MessageAnswer::Yes);
    }
    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(path);
    if (readOnly) {
        QFile::setPermissions(targets.filePath(folder),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QList<platform::MessageRequest>& messages = shop().dialogs.messages();
    QCOMPARE(messages.size(), asked ? 2 : 1);
    const platform::MessageRequest& failure = messages.constLast();
    QCOMPARE(failure.title, QStringLiteral("Not Saved"));
    QCOMPARE(failure.style, platform::MessageStyle::Warning);
    const QString prefix = QStringLiteral("The converter failed:\n");
    QVERIFY2(failure.text.startsWith(prefix) && failure.text.size() > prefix.size(),
             qPrintable(failure.text));
    QCOMPARE(everythingUnder(targets.path()), before);
    if (!existing.isEmpty()) {
        QCOMPARE(contents(targets.filePath(folder.isEmpty() ? existing : folder + "/" + existing)), old);
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/quorvelle-button.png")));
}

void tst_Save::unusableTemporaryLocation_data()
{
    QTest::addColumn<QString>("location");
    QTest::newRow("does not exist") << "no-such-temporary-folder";
    // /proc takes no new folders, even from root.
    QTest::newRow("takes no folders") << "/proc";
}

void tst_Save::unusableTemporaryLocation()
{
    QFETCH(QString, location);
    QVERIFY2(m_hasConverter, notBuilt);
    const QString target = shop().target(QStringLiteral("b.png"));
    const QString absolute = QDir::isAbsolutePath(location) ? location : shop().targets.filePath(location);
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", absolute.toLocal8Bit());

    shop().dialogs.answerMessage(platform::MessageAnswer::Ok);
    saveAs(target);
    qputenv("TMPDIR", saved);

    QCOMPARE(shop().dialogs.messages().size(), 1);
    const platform::MessageRequest& failure = shop().dialogs.messages().constFirst();
    QCOMPARE(failure.title, QStringLiteral("Not Saved"));
    QCOMPARE(failure.style, platform::MessageStyle::Warning);
    QVERIFY2(failure.text.startsWith(QStringLiteral("No temporary folder could be made:\n")),
             qPrintable(failure.text));
    QCOMPARE(everythingUnder(shop().targets.path()), QStringList());
}

QTEST_MAIN(tst_Save)
#include "tst_Save.moc"
