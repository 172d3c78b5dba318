// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The real conv32, run as a process on real files and checked with an
// independent reader: the extension table, every format and colour depth,
// paths that a shell would misread, and every way a conversion can fail
// without harming what was there.

#include "Converter.h"
#include "Fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace convertertest;

namespace {

const QByteArray oldTarget = QByteArrayLiteral("the user's own file, which must survive\n");

// Every file below the folder (hidden ones included), relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

struct Difference
{
    int largest = 0;
    double mean = 0;
};

// Colour difference of two pictures of equal size, over the pixels that are
// not fully transparent in `expected`.
Difference colorDifference(const QImage& expected, const QImage& actual)
{
    const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage got = actual.convertToFormat(QImage::Format_ARGB32);
    Difference difference;
    qint64 sum = 0;
    qint64 counted = 0;
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const QRgb a = want.pixel(x, y);
            const QRgb b = got.pixel(x, y);
            if (qAlpha(a) == 0) {
                continue;
            }
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                difference.largest = std::max(difference.largest, std::abs(d));
                sum += std::abs(d);
                ++counted;
            }
        }
    }
    difference.mean = counted ? double(sum) / double(counted) : 0;
    return difference;
}

bool sameAlpha(const QImage& expected, const QImage& actual)
{
    const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage got = actual.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (qAlpha(want.pixel(x, y)) != qAlpha(got.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// A failed run: non-zero, and exactly one line on standard error that says why.
void checkRefused(const RunResult& result, const QString& reason)
{
    QVERIFY2(result.finished, "the converter crashed or hung");
    QVERIFY(result.exitCode != 0);
    const QStringList lines = result.errorLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("conv32: ")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(reason, Qt::CaseInsensitive), qPrintable(lines.first()));
}

void checkSucceeded(const RunResult& result)
{
    QVERIFY2(result.finished, "the converter crashed or hung");
    QVERIFY2(result.exitCode == 0, result.standardError.constData());
    QVERIFY2(result.standardError.isEmpty(), result.standardError.constData());
}

enum class Source { Opaque24, Opaque32, Shaped32 };

QImage sourcePicture(Source source)
{
    // Odd widths, so that row padding shows.
    return source == Source::Shaped32 ? shapedPicture(49, 21) : opaquePicture(61, 23);
}

QByteArray sourceBytes(Source source)
{
    return source == Source::Opaque24 ? bitmap24(sourcePicture(source)) : bitmap32(sourcePicture(source));
}

struct FileStatus
{
    bool ok = false;
    mode_t mode = 0; // permission bits, special bits included
    uid_t owner = 0;
    gid_t group = 0;
};

FileStatus statusOf(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {true, status.st_mode & 07777, status.st_uid, status.st_gid};
}

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool setOwner(const QString& path, uid_t owner, gid_t group)
{
    return ::chown(QFile::encodeName(path).constData(), owner, group) == 0;
}

QString linkText(const QString& path)
{
    QByteArray text(4096, '\0');
    const ssize_t got = ::readlink(QFile::encodeName(path).constData(), text.data(), text.size());
    return got < 0 ? QString() : QFile::decodeName(text.left(got));
}

constexpr uid_t nobody = 65534;

bool superUser()
{
    return ::geteuid() == 0;
}

// A folder that anyone may write in, with a source bitmap and an old target
// b.png (oldTarget) beside it.
struct TargetFolder
{
    QTemporaryDir folder;
    QString source = folder.filePath(QStringLiteral("in.bmp"));
    QString existing = folder.filePath(QStringLiteral("b.png"));

    bool make()
    {
        return setMode(folder.path(), 0777) && writeFile(source, sourceBytes(Source::Opaque24)) &&
               writeFile(existing, oldTarget);
    }
};

// Waits until the process has stopped itself (state T), false if it ends or
// takes too long.
bool waitUntilStopped(QProcess& process)
{
    const QString statPath = QStringLiteral("/proc/%1/stat").arg(process.processId());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30'000 && process.state() == QProcess::Running) {
        const QByteArray stat = readFile(statPath);
        const qsizetype end = stat.lastIndexOf(") ");
        if (end >= 0 && stat.mid(end + 2, 1) == "T") {
            return true;
        }
        QTest::qWait(10);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Source)

class TestConverter : public QObject
{
    Q_OBJECT

private slots:
    void helpNamesEveryFormatAndItsEncoding();
    void badCommandLine_data();
    void badCommandLine();
    void extensionTable_data();
    void extensionTable();
    void formats_data();
    void formats();
    void awkwardPaths_data();
    void awkwardPaths();
    void failuresLeaveTheTargetAlone_data();
    void failuresLeaveTheTargetAlone();
    void readOnlyTargetFolder();
    void readOnlyTargets_data();
    void readOnlyTargets();
    void replacesAnExistingTarget();
    void keepsTheReplacedFilesAttributes_data();
    void keepsTheReplacedFilesAttributes();
    void groupNotKeptTakesItsPermissions();
    void writesThroughLinks_data();
    void writesThroughLinks();
    void killedMidConversion();
    void terminationSignalsLeaveNothing_data();
    void terminationSignalsLeaveNothing();
};

void TestConverter::helpNamesEveryFormatAndItsEncoding()
{
    const RunResult result = runConverter({QStringLiteral("--help")});
    checkSucceeded(result);
    const QString help = QString::fromUtf8(result.standardOutput);
    for (const char* word : {".PNG", ".BMP", ".TIF", ".JPG", ".PCX", ".TGA", "quality 90", "24-bit", "LZW"}) {
        QVERIFY2(help.contains(QLatin1String(word)), word);
    }
}

void TestConverter::badCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("source only") << QStringList{QStringLiteral("in.bmp")};
    QTest::newRow("three arguments") << QStringList{QStringLiteral("in.bmp"), QStringLiteral("out.png"),
                                                    QStringLiteral("extra.png")};
    QTest::newRow("--help with more") << QStringList{QStringLiteral("--help"), QStringLiteral("out.png")};
}

void TestConverter::badCommandLine()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const RunResult result = runConverter(arguments, folder.path());
    checkRefused(result, QString());
    QCOMPARE(filesBelow(folder.path()), QStringList());
}

void TestConverter::extensionTable_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("format"); // as the independent reader names it; empty: refused
    const auto row = [](const char* name, const char* target, const char* format) {
        QTest::newRow(name) << QString::fromUtf8(target) << QString::fromUtf8(format);
    };

    row("png", "b.png", "PNG");
    row("Png", "b.Png", "PNG");
    row("PNG", "b.PNG", "PNG");
    row("bmp", "b.bmp", "BMP");
    row("Tif", "b.Tif", "TIFF");
    row("jPg", "b.jPg", "JPEG");
    row("pcX", "b.pcX", "PCX");
    row("TGA", "b.TGA", "TGA");
    row("name is only the extension", ".png", "PNG");
    row("jpeg", "b.jpeg", "");
    row("tiff", "b.tiff", "");
    row("no extension", "b", "");
    row("extension inside the name", "b.png.txt", "");
    row("trailing space", "b.png ", "");
    row("no dot", "bpng", "");
    row("gif", "b.gif", "");
}

void TestConverter::extensionTable()
{
    QFETCH(QString, target);
    QFETCH(QString, format);
    QTemporaryDir sources;
    QTemporaryDir folder;
    const QString source = sources.filePath(QStringLiteral("in.bmp"));
    QVERIFY(writeFile(source, sourceBytes(Source::Opaque24)));
    const QString targetPath = folder.filePath(target);

    if (format.isEmpty()) {
        QVERIFY(writeFile(targetPath, oldTarget));
        checkRefused(runConverter({source, targetPath}), QStringLiteral("unsupported target extension"));
        QCOMPARE(readFile(targetPath), oldTarget);
        QCOMPARE(filesBelow(folder.path()), QStringList{target});
        return;
    }
    checkSucceeded(runConverter({source, targetPath}));
    QCOMPARE(filesBelow(folder.path()), QStringList{target});
    const Decoded decoded = decodeIndependently(targetPath);
    QVERIFY2(decoded.ok, qPrintable(decoded.problem));
    QCOMPARE(decoded.format, format);
}

void TestConverter::formats_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("mode");        // RGB: 24-bit; RGBA: alpha kept
    QTest::addColumn<bool>("flattened");      // expected: the picture over white
    QTest::addColumn<int>("largest");         // largest channel difference allowed
    QTest::addColumn<double>("mean");         // mean channel difference allowed
    QTest::addColumn<QString>("compression"); // as the reader reports it; empty: not checked

    struct Row
    {
        const char* extension;
        bool lossless;
        bool carriesAlpha;
        const char* compression;
    };
    const Row rows[] = {{"png", true, true, ""},   {"bmp", true, false, ""}, {"tif", true, true, "tiff_lzw"},
                        {"jpg", false, false, ""}, {"pcx", true, false, ""}, {"tga", true, true, "-"}};
    for (const Row& row : rows) {
        const QString extension = QString::fromLatin1(row.extension);
        // Quality 90 without chroma subsampling keeps a detailed picture close.
        const int largest = row.lossless ? 0 : 40;
        const double mean = row.lossless ? 0 : 5.0;
        QTest::addRow("%s from 24-bit", row.extension)
            << extension << Source::Opaque24 << "RGB" << false << largest << mean << row.compression;
        QTest::addRow("%s from opaque 32-bit", row.extension)
            << extension << Source::Opaque32 << "RGB" << false << largest << mean << row.compression;
        // Blending on white may round either way.
        QTest::addRow("%s from 32-bit with alpha", row.extension)
            << extension << Source::Shaped32 << (row.carriesAlpha ? "RGBA" : "RGB") << !row.carriesAlpha
            << (row.lossless ? (row.carriesAlpha ? 0 : 1) : largest) << (row.lossless ? 0.5 : mean)
            << row.compression;
    }
}

void TestConverter::formats()
{
    QFETCH(QString, extension);
    QFETCH(Source, source);
    QFETCH(QString, mode);
    QFETCH(bool, flattened);
    QFETCH(int, largest);
    QFETCH(double, mean);
    QFETCH(QString, compression);

    QTemporaryDir folder;
    const QString sourcePath = folder.filePath(QStringLiteral("in.bmp"));
    const QString targetPath = folder.filePath(QStringLiteral("out.") + extension);
    QVERIFY(writeFile(sourcePath, sourceBytes(source)));
    checkSucceeded(runConverter({sourcePath, targetPath}));

    const Decoded decoded = decodeIndependently(targetPath);
    QVERIFY2(decoded.ok, qPrintable(decoded.problem));
    const QImage picture = sourcePicture(source);
    QCOMPARE(decoded.pixels.size(), picture.size());
    QCOMPARE(decoded.mode, mode);
    // Where the reader's mode leaves the stored depth open, the header says it.
    const QByteArray written = readFile(targetPath);
    if (extension == QStringLiteral("bmp")) {
        QCOMPARE(int(quint8(written.at(28))), 24);
    } else if (extension == QStringLiteral("tga")) {
        QCOMPARE(int(quint8(written.at(16))), mode == QStringLiteral("RGBA") ? 32 : 24);
    }
    if (!compression.isEmpty()) {
        QCOMPARE(decoded.compression, compression);
    }
    const QImage expected = flattened ? flattenedOnWhite(picture) : picture;
    if (mode == QStringLiteral("RGBA")) {
        QVERIFY2(sameAlpha(expected, decoded.pixels), "the alpha channel changed");
    }
    const Difference difference = colorDifference(expected, decoded.pixels);
    QVERIFY2(
        difference.largest <= largest && difference.mean <= mean,
        qPrintable(
            QStringLiteral("largest difference %1, mean %2").arg(difference.largest).arg(difference.mean)));
}

void TestConverter::awkwardPaths_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    const auto row = [](const char* name, const char* source, const char* target) {
        QTest::newRow(name) << QString::fromUtf8(source) << QString::fromUtf8(target);
    };

    row("spaces", "in.bmp", "a button with spaces.png");
    row("double quotes", "in.bmp", "say \"cheese\".png");
    row("single quote", "in.bmp", "it's.tga");
    row("dollar", "in.bmp", "$HOME and ${PATH}.png");
    row("semicolon", "in.bmp", "a;touch injected;.bmp");
    row("backticks", "in.bmp", "`touch injected`.png");
    row("command substitution", "in.bmp", "$(touch injected).jpg");
    row("leading dash", "in.bmp", "-o.png");
    row("looks like the help option", "in.bmp", "--help.png");
    row("non-ASCII letters", "in.bmp", "Knöpfe für Grüße 按钮.tif");
    row("library format prefix", "in.bmp", "png:out.pcx");
    row("library frame and pattern", "in.bmp", "out[0]%d.png");
    row("folder with spaces", "in.bmp", "sub folder/b.png");
    row("source with a leading dash", "-in.bmp", "out.png");
    row("source named --help", "--help", "out.png");
    row("source with a library prefix", "png:in[1].bmp", "out.png");
}

void TestConverter::awkwardPaths()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QFileInfo targetInfo(folder.filePath(target));
    QVERIFY(QDir().mkpath(targetInfo.absolutePath()));
    QVERIFY(writeFile(folder.filePath(source), sourceBytes(Source::Opaque24)));

    // Relative names, so that a leading dash reaches the converter as it is.
    checkSucceeded(runConverter({source, target}, folder.path()));

    QStringList expected{source, target};
    expected.sort();
    QCOMPARE(filesBelow(folder.path()), expected);
    const Decoded decoded = decodeIndependently(targetInfo.absoluteFilePath());
    QVERIFY2(decoded.ok, qPrintable(decoded.problem));
    QCOMPARE(decoded.pixels.size(), sourcePicture(Source::Opaque24).size());
}

void TestConverter::failuresLeaveTheTargetAlone_data()
{
    // The source file's bytes; "missing", "folder", "fifo" or "device" for none.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    const QByteArray bmp = sourceBytes(Source::Opaque24);
    QByteArray garbage(4096, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        sourcePicture(Source::Opaque24).save(&buffer, "PNG");
    }

    QTest::newRow("source missing") << QByteArray("missing") << "b.png"
                                    << "source not found";
    QTest::newRow("source is a folder") << QByteArray("folder") << "b.png"
                                        << "not a regular file";
    QTest::newRow("source empty") << QByteArray() << "b.png"
                                  << "not a BMP";
    QTest::newRow("source garbage") << garbage << "b.png"
                                    << "not a BMP";
    QTest::newRow("source garbage after a BMP signature") << QByteArray("BM") + garbage << "b.png"
                                                          << "not a readable BMP";
    QTest::newRow("source truncated") << bmp.left(bmp.size() / 2) << "b.png"
                                      << "not a readable BMP";
    QTest::newRow("source is a PNG") << png << "b.png"
                                     << "not a BMP";
    QTest::newRow("source is a FIFO") << QByteArray("fifo") << "b.png"
                                      << "source is not a regular file";
    QTest::newRow("source is a device") << QByteArray("device") << "b.png"
                                        << "source is not a regular file";
    QTest::newRow("target folder missing") << bmp << "no such folder/b.png"
                                           << "target folder not found";
    QTest::newRow("target folder is a file") << bmp << "b.png/c.png"
                                             << "target folder not found: Not a directory";
    QTest::newRow("target is a folder") << bmp << "folder.png"
                                        << "target is a folder";
    QTest::newRow("target links to a folder") << bmp << "folder-link.png"
                                              << "target is a folder";
    QTest::newRow("target is a FIFO") << bmp << "pipe.png"
                                      << "target is not a regular file";
    QTest::newRow("target links in a loop") << bmp << "loop-a.png"
                                            << "Too many levels of symbolic links";
    QTest::newRow("target path longer than the system takes")
        << bmp << QString(QStringLiteral("x/")).repeated(2100) + QStringLiteral("b.png")
        << "target path too long";
    QTest::newRow("target name longer than the file system takes")
        << bmp << QString(300, u'n') + QStringLiteral(".png") << "target name too long";
    // A pseudo file system: the folder is there but takes no files, whichever
    // way the converter tries (/proc/self refuses unnamed files differently).
    QTest::newRow("target in /proc") << bmp << "/proc/b.png"
                                     << "target folder takes no new files";
    QTest::newRow("target in /proc/self") << bmp << "/proc/self/b.png"
                                          << "target folder takes no new files";
}

void TestConverter::failuresLeaveTheTargetAlone()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir sources;
    QTemporaryDir folder;
    QString sourcePath = sources.filePath(QStringLiteral("in.bmp"));
    if (source == "folder") {
        QVERIFY(QDir().mkpath(sourcePath));
    } else if (source == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(sourcePath).constData(), 0600), 0);
    } else if (source == "device") {
        sourcePath = QStringLiteral("/dev/zero");
    } else if (source != "missing") {
        QVERIFY(writeFile(sourcePath, source));
    }
    const QString existing = folder.filePath(QStringLiteral("b.png"));
    QVERIFY(writeFile(existing, oldTarget));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    QVERIFY(QFile::link(QStringLiteral("folder.png"), folder.filePath(QStringLiteral("folder-link.png"))));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("loop-b.png"), folder.filePath(QStringLiteral("loop-a.png"))));
    QVERIFY(QFile::link(QStringLiteral("loop-a.png"), folder.filePath(QStringLiteral("loop-b.png"))));
    const QStringList before = filesBelow(folder.path());

    // A hang (a FIFO opened for reading waits for a writer) shows as a crash.
    checkRefused(runConverter({sourcePath, QDir::isAbsolutePath(target) ? target : folder.filePath(target)}),
                 reason);

    QCOMPARE(readFile(existing), oldTarget);
    QCOMPARE(filesBelow(folder.path()), before);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder.png"))).isDir());
}

void TestConverter::readOnlyTargetFolder()
{
    if (!canRunUnprivileged()) {
        QSKIP("running as the super-user without setpriv to drop privileges");
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QTemporaryDir folder;
    const QString sourcePath = folder.filePath(QStringLiteral("in.bmp"));
    const QString writableFolder = folder.filePath(QStringLiteral("writable"));
    const QString targetFolder = folder.filePath(QStringLiteral("read-only"));
    const QString existing = targetFolder + QStringLiteral("/b.png");
    QVERIFY(writeFile(sourcePath, sourceBytes(Source::Opaque24)));
    QVERIFY(QDir().mkpath(writableFolder));
    QVERIFY(QDir().mkpath(targetFolder));
    QVERIFY(writeFile(existing, oldTarget));
    // The file itself is writable for everyone: only the folder refuses.
    QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder.path(), readOnly | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(writableFolder,
                                  readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(targetFolder, readOnly));
    const auto writableAgain =
        qScopeGuard([&] { QFile::setPermissions(targetFolder, readOnly | QFile::WriteOwner); });

    // The same user writes beside it, so that the refusal below is the folder's
    // permission and not a path this user cannot reach.
    const RunResult control =
        runConverterUnprivileged({sourcePath, writableFolder + QStringLiteral("/c.png")});
    if (!control.finished || control.exitCode != 0) {
        QSKIP(qPrintable(QStringLiteral("the unprivileged user cannot reach the test folder: ") +
                         QString::fromUtf8(control.standardError)));
    }

    checkRefused(runConverterUnprivileged({sourcePath, existing}),
                 QStringLiteral("target folder not writable"));
    QCOMPARE(readFile(existing), oldTarget);
    QCOMPARE(filesBelow(targetFolder), QStringList{QStringLiteral("b.png")});
}

void TestConverter::replacesAnExistingTarget()
{
    QTemporaryDir folder;
    const QString sourcePath = folder.filePath(QStringLiteral("in.bmp"));
    const QString existing = folder.filePath(QStringLiteral("b.png"));
    const QString fresh = folder.filePath(QStringLiteral("new.png"));
    QVERIFY(writeFile(sourcePath, sourceBytes(Source::Shaped32)));
    QVERIFY(writeFile(existing, oldTarget));

    checkSucceeded(runConverter({sourcePath, existing}));
    checkSucceeded(runConverter({sourcePath, fresh}));

    QCOMPARE(filesBelow(folder.path()),
             (QStringList{QStringLiteral("b.png"), QStringLiteral("in.bmp"), QStringLiteral("new.png")}));
    QCOMPARE(readFile(existing), readFile(fresh));
    const Decoded decoded = decodeIndependently(existing);
    QVERIFY2(decoded.ok, qPrintable(decoded.problem));
    QVERIFY(sameAlpha(sourcePicture(Source::Shaped32), decoded.pixels));

    // Ordinary permissions: what any new file of this user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const QString& path : {existing, fresh}) {
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0666 & ~mask);
    }
}

void TestConverter::readOnlyTargets_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownedByAnother"); // the file belongs to nobody but this user
    QTest::addColumn<bool>("unprivileged");   // run as a user whom permissions bind
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");

    // No write bit at all is the user's own mark, which even the super-user
    // does not override here.
    QTest::newRow("no write permission for anyone")
        << 0444 << false << false << false << "target is read-only";
    QTest::newRow("the same, for an ordinary user")
        << 0444 << false << true << false << "target is read-only";
    QTest::newRow("the same, through a link") << 0444 << false << false << true << "target is read-only";
    QTest::newRow("another user's file, writable only by that user")
        << 0644 << true << true << false << "target is read-only: Permission denied";
}

void TestConverter::readOnlyTargets()
{
    QFETCH(int, mode);
    QFETCH(bool, ownedByAnother);
    QFETCH(bool, unprivileged);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    if (unprivileged && !canRunUnprivileged()) {
        QSKIP("running as the super-user without setpriv to drop privileges");
    }
    if (ownedByAnother && !superUser()) {
        QSKIP("making another user's file needs the super-user");
    }
    // The folder takes new files from anyone: only the file itself refuses.
    TargetFolder files;
    QVERIFY(files.make());
    const QTemporaryDir& folder = files.folder;
    const QString& sourcePath = files.source;
    const QString& existing = files.existing;
    QVERIFY(setMode(existing, mode_t(mode)));
    QString target = existing;
    if (throughLink) {
        target = folder.filePath(QStringLiteral("link.png"));
        QVERIFY(QFile::link(QStringLiteral("b.png"), target));
    }
    const QStringList before = filesBelow(folder.path());

    const QStringList arguments{sourcePath, target};
    checkRefused(unprivileged ? runConverterUnprivileged(arguments) : runConverter(arguments), reason);

    QCOMPARE(readFile(existing), oldTarget);
    QCOMPARE(statusOf(existing).mode, mode_t(mode));
    QCOMPARE(filesBelow(folder.path()), before);
}

void TestConverter::keepsTheReplacedFilesAttributes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kept"); // what the new file gets
    QTest::addColumn<bool>("noUnnamedFiles");

    for (const bool noUnnamed : {false, true}) {
        const char* way = noUnnamed ? "named temporary" : "unnamed temporary";
        QTest::addRow("private, %s", way) << 0600 << 0600 << noUnnamed;
        QTest::addRow("group may read, %s", way) << 0640 << 0640 << noUnnamed;
        QTest::addRow("others may read, group not, %s", way) << 0604 << 0604 << noUnnamed;
        QTest::addRow("group may write, %s", way) << 0664 << 0664 << noUnnamed;
        QTest::addRow("executable, %s", way) << 0755 << 0755 << noUnnamed;
        // A picture is never a program to run as its owner.
        QTest::addRow("set-user-ID and sticky bits dropped, %s", way) << 07755 << 0755 << noUnnamed;
    }
}

void TestConverter::keepsTheReplacedFilesAttributes()
{
    QFETCH(int, mode);
    QFETCH(int, kept);
    QFETCH(bool, noUnnamedFiles);
    TargetFolder files;
    QVERIFY(files.make());
    const QString& existing = files.existing;
    // Another owner and group only the super-user can give, and keep.
    const bool otherOwner = superUser();
    if (otherOwner) {
        QVERIFY(setOwner(existing, nobody, nobody));
    }
    QVERIFY(setMode(existing, mode_t(mode)));
    const FileStatus before = statusOf(existing);

    checkSucceeded(
        runConverter({files.source, existing}, QString(), hookedEnvironment(noUnnamedFiles, false)));

    const Decoded decoded = decodeIndependently(existing);
    QVERIFY2(decoded.ok, qPrintable(decoded.problem));
    const FileStatus after = statusOf(existing);
    QCOMPARE(after.mode, mode_t(kept));
    QCOMPARE(after.owner, before.owner);
    QCOMPARE(after.group, before.group);
    QCOMPARE(filesBelow(files.folder.path()),
             (QStringList{QStringLiteral("b.png"), QStringLiteral("in.bmp")}));
}

void TestConverter::groupNotKeptTakesItsPermissions()
{
    if (!superUser() || !canRunUnprivileged()) {
        QSKIP("needs the super-user, to make a file whose group its writer is not in");
    }
    TargetFolder files;
    QVERIFY(files.make());
    const QString& existing = files.existing;
    // nobody's file in the super-user's group, which nobody is not in.
    QVERIFY(setOwner(existing, nobody, 0));
    QVERIFY(setMode(existing, 0660));

    const RunResult result = runConverterUnprivileged({files.source, existing});
    if (result.finished && result.standardError.contains("not writable")) {
        QSKIP("the unprivileged user cannot reach the test folder");
    }
    checkSucceeded(result);

    // The group's rights would otherwise go to nobody's own group.
    const FileStatus after = statusOf(existing);
    QCOMPARE(after.owner, nobody);
    QCOMPARE(after.group, gid_t(nobody));
    QCOMPARE(after.mode, mode_t(0600));
}

void TestConverter::writesThroughLinks_data()
{
    // Links made in here/ as name=text, "@" standing for the test's folder;
    // the converter is given here/link.png.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("file"); // where the picture must land
    QTest::addColumn<bool>("existed");

    QTest::newRow("link beside its file") << QStringList{"link.png=b.png"} << "here/b.png" << true;
    QTest::newRow("link into another folder")
        << QStringList{"link.png=../there/b.png"} << "there/b.png" << true;
    QTest::newRow("absolute link") << QStringList{"link.png=@/there/b.png"} << "there/b.png" << true;
    QTest::newRow("chain of links") << QStringList{"link.png=mid.png", "mid.png=../there/b.png"}
                                    << "there/b.png" << true;
    // As a shell's redirection does: the file the link names is made.
    QTest::newRow("link to a file not yet there")
        << QStringList{"link.png=new.png"} << "here/new.png" << false;
}

void TestConverter::writesThroughLinks()
{
    QFETCH(QStringList, links);
    QFETCH(QString, file);
    QFETCH(bool, existed);
    QTemporaryDir sources;
    QTemporaryDir root;
    const QString sourcePath = sources.filePath(QStringLiteral("in.bmp"));
    QVERIFY(writeFile(sourcePath, sourceBytes(Source::Opaque24)));
    const QDir folder(root.path());
    QVERIFY(folder.mkpath(QStringLiteral("here")) && folder.mkpath(QStringLiteral("there")));
    for (const QString& name : {QStringLiteral("here/b.png"), QStringLiteral("there/b.png")}) {
        QVERIFY(writeFile(folder.filePath(name), oldTarget));
    }
    QStringList expected = filesBelow(root.path());
    for (const QString& link : links) {
        const QString name = QStringLiteral("here/") + link.section(u'=', 0, 0);
        const QString text = link.section(u'=', 1).replace(u'@', root.path());
        QVERIFY(QFile::link(text, folder.filePath(name)));
        expected << name;
    }
    if (!existed) {
        expected << file;
    }
    expected.sort();

    checkSucceeded(runConverter({sourcePath, folder.filePath(QStringLiteral("here/link.png"))}));

    for (const QString& link : links) {
        const QString name = QStringLiteral("here/") + link.section(u'=', 0, 0);
        QVERIFY2(QFileInfo(folder.filePath(name)).isSymLink(), qPrintable(name));
        QCOMPARE(linkText(folder.filePath(name)), link.section(u'=', 1).replace(u'@', root.path()));
    }
    const Decoded decoded = decodeIndependently(folder.filePath(file));
    QVERIFY2(decoded.ok, qPrintable(decoded.problem));
    QCOMPARE(decoded.pixels.size(), sourcePicture(Source::Opaque24).size());
    for (const QString& name : {QStringLiteral("here/b.png"), QStringLiteral("there/b.png")}) {
        if (name != file) {
            QCOMPARE(readFile(folder.filePath(name)), oldTarget);
        }
    }
    QCOMPARE(filesBelow(root.path()), expected);
}

void TestConverter::killedMidConversion()
{
    QTemporaryDir sources;
    QTemporaryDir folder;
    const QString sourcePath = sources.filePath(QStringLiteral("big.bmp"));
    const QString existing = folder.filePath(QStringLiteral("b.png"));
    QVERIFY(writeFile(existing, oldTarget));

    // A kill that lands after the converter has finished proves nothing: grow
    // the source until it is still running when the kill comes.
    constexpr int killAfterMs = 150;
    bool killedWhileRunning = false;
    for (int side = 3000; side <= 6000 && !killedWhileRunning; side *= 2) {
        QVERIFY(writeFile(sourcePath, bitmap24(opaquePicture(side, side))));
        QProcess process;
        process.start(converterPath(), {sourcePath, existing});
        QVERIFY(process.waitForStarted());
        if (process.waitForFinished(killAfterMs)) {
            QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
            QVERIFY(writeFile(existing, oldTarget));
            continue;
        }
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished(60'000));
        killedWhileRunning = process.exitStatus() == QProcess::CrashExit;
    }
    QVERIFY2(killedWhileRunning, "every conversion finished before the kill");
    QCOMPARE(readFile(existing), oldTarget);
    QCOMPARE(filesBelow(folder.path()), QStringList{QStringLiteral("b.png")});
}

void TestConverter::terminationSignalsLeaveNothing_data()
{
    QTest::addColumn<bool>("noUnnamedFiles");
    QTest::addColumn<int>("signal"); // 0: let it go on

    for (const bool noUnnamed : {false, true}) {
        const char* way = noUnnamed ? "named temporary" : "unnamed temporary";
        QTest::addRow("SIGTERM, %s", way) << noUnnamed << SIGTERM;
        QTest::addRow("SIGINT, %s", way) << noUnnamed << SIGINT;
        QTest::addRow("SIGHUP, %s", way) << noUnnamed << SIGHUP;
        QTest::addRow("no signal, %s", way) << noUnnamed << 0;
    }
}

void TestConverter::terminationSignalsLeaveNothing()
{
    QFETCH(bool, noUnnamedFiles);
    QFETCH(int, signal);
    QTemporaryDir sources;
    QTemporaryDir folder;
    const QString sourcePath = sources.filePath(QStringLiteral("in.bmp"));
    const QString existing = folder.filePath(QStringLiteral("b.png"));
    QVERIFY(writeFile(sourcePath, sourceBytes(Source::Opaque24)));
    QVERIFY(writeFile(existing, oldTarget));

    QProcess process;
    process.setProcessEnvironment(hookedEnvironment(noUnnamedFiles, true));
    process.start(converterPath(), {sourcePath, existing});
    QVERIFY(process.waitForStarted());
    QVERIFY2(waitUntilStopped(process), process.readAllStandardError().constData());

    // Caught where it matters: the temporary file exists, by name or not.
    const QStringList whileStopped = filesBelow(folder.path());
    if (noUnnamedFiles) {
        QCOMPARE(whileStopped.size(), 2);
        QVERIFY2(whileStopped.first().startsWith(QStringLiteral(".conv32-")),
                 qPrintable(whileStopped.join(' ')));
    } else {
        QCOMPARE(whileStopped, QStringList{QStringLiteral("b.png")});
    }
    const auto pid = pid_t(process.processId());
    if (signal != 0) {
        QCOMPARE(::kill(pid, signal), 0);
    }
    QCOMPARE(::kill(pid, SIGCONT), 0);
    QVERIFY(process.waitForFinished(30'000));

    if (signal != 0) {
        // Ended by the signal itself, as its sender expects.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signal);
        QCOMPARE(readFile(existing), oldTarget);
    } else {
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QVERIFY(decodeIndependently(existing).ok);
    }
    QCOMPARE(filesBelow(folder.path()), QStringList{QStringLiteral("b.png")});
}

QTEST_GUILESS_MAIN(TestConverter)
#include "tst_Converter.moc"
