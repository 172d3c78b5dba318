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
Difference colourDifference(const QImage& expected, const QImage& actual)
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
    void replacesAnExistingTarget();
    void killedMidConversion();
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
    const Difference difference = colourDifference(expected, decoded.pixels);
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
    QTest::addColumn<QByteArray>("source"); // the source file's bytes; "missing" or "folder" for none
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
    QTest::newRow("target folder missing") << bmp << "no such folder/b.png"
                                           << "target folder not found";
    QTest::newRow("target is a folder") << bmp << "folder.png"
                                        << "target is a folder";
}

void TestConverter::failuresLeaveTheTargetAlone()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir sources;
    QTemporaryDir folder;
    const QString sourcePath = sources.filePath(QStringLiteral("in.bmp"));
    if (source == "folder") {
        QVERIFY(QDir().mkpath(sourcePath));
    } else if (source != "missing") {
        QVERIFY(writeFile(sourcePath, source));
    }
    const QString existing = folder.filePath(QStringLiteral("b.png"));
    QVERIFY(writeFile(existing, oldTarget));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    const QStringList before = filesBelow(folder.path());

    checkRefused(runConverter({sourcePath, folder.filePath(target)}), reason);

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

QTEST_GUILESS_MAIN(TestConverter)
#include "tst_Converter.moc"
