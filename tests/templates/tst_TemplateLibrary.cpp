// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The template library the build drew into the application folder: its sets
// and styles as the Style page lists them, that every style is a readable PNG
// of a button's size with a drawing at twice that size beside it, that
// rounded shapes are see-through outside, and that drawing it is reproducible.

#include "library/DoubleSizeDrawing.h"
#include "picture/PictureLoader.h"
#include "styles/StyleTable.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ListEntries.h"
#include "tests/support/WindowParts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString textureSet = QStringLiteral("Quorvelle Texture Styles");

QDir libraryRoot()
{
    return QDir(qEnvironmentVariable("QUORVELLE_APP_DIR") + "/Template");
}

QStringList sets(const QDir& root)
{
    QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void sortIgnoringCase(QStringList& names)
{
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// Every file of a set, dotted and hidden names included, so that a stray one
// is caught.
QStringList files(const QDir& root, const QString& set)
{
    QStringList names = QDir(root.filePath(set)).entryList(QDir::Files | QDir::Hidden);
    sortIgnoringCase(names);
    return names;
}

// The styles of a set: its files that are not a style's 2x drawing.
QStringList styleNames(const QDir& root, const QString& set)
{
    QStringList names = files(root, set);
    names.removeIf([](const QString& name) { return name.endsWith(QStringLiteral("@2x.png")); });
    return names;
}

// The library as the generator's table describes it: set to style names.
QMap<QString, QStringList> tableOfStyles()
{
    QMap<QString, QStringList> table;
    for (const styles::StyleSpec& style : styles::styleTable()) {
        table[QString::fromUtf8(style.set)] << QString::fromUtf8(style.name);
    }
    for (QStringList& names : table) {
        sortIgnoringCase(names);
    }
    return table;
}

// The largest difference of any premultiplied channel, alpha included: a
// see-through edge counts by how much of it shows.
int largestPremultipliedDifference(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = a.constScanLine(y);
        const auto* q = b.constScanLine(y);
        for (qsizetype i = 0; i < a.bytesPerLine(); ++i) {
            largest = std::max(largest, std::abs(int(p[i]) - int(q[i])));
        }
    }
    return largest;
}

// The picture laid on mid grey, so that see-through parts compare as seen.
QImage onGrey(const QImage& image)
{
    QImage laid(image.size(), QImage::Format_RGB32);
    laid.fill(QColor(128, 128, 128));
    QPainter painter(&laid);
    painter.drawImage(0, 0, image);
    return laid;
}

// Relative path to content, for comparing two libraries byte for byte.
QMap<QString, QByteArray> contents(const QDir& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            files.insert(root.relativeFilePath(path), file.readAll());
        }
    }
    return files;
}

enum class Outside { Transparent, Opaque };
enum class Face { Solid, SeeThrough };

struct SetShape
{
    Outside outside = Outside::Transparent;
    Face face = Face::Solid;
};

// The shape of each set decides what its corners and its middle must be.
const QMap<QString, SetShape>& expectedSets()
{
    static const QMap<QString, SetShape> table{
        {"Aqua Gel", {}},    {"Brushed Metal", {}}, {"Classic Bevel", {Outside::Opaque}},
        {"Flat Modern", {}}, {"Glass", {}},         {"Outline", {Outside::Transparent, Face::SeeThrough}},
        {"Pill", {}},        {"Round", {}},         {"Soft Raised", {}},
        {textureSet, {}},
    };
    return table;
}

double luminance(QRgb c)
{
    return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255.0;
}

} // namespace

class tst_TemplateLibrary : public QObject
{
    Q_OBJECT

private slots:
    void holdsEnoughSetsAndStyles()
    {
        const QDir root = libraryRoot();
        QVERIFY2(root.exists(), qPrintable(root.path()));
        const QStringList names = sets(root);
        QVERIFY2(names.size() >= 6, qPrintable(names.join(", ")));
        qsizetype total = 0;
        for (const QString& set : names) {
            total += styleNames(root, set).size();
        }
        QVERIFY2(total >= 40, qPrintable(QString::number(total)));
        QVERIFY(names.contains(textureSet));
        QVERIFY2(styleNames(root, textureSet).size() >= 4,
                 qPrintable(styleNames(root, textureSet).join(", ")));
    }

    void everySetIsKnown_data()
    {
        QTest::addColumn<QString>("set");
        for (const QString& set : sets(libraryRoot())) {
            QTest::newRow(qPrintable(set)) << set;
        }
        for (const QString& set : expectedSets().keys()) {
            QTest::newRow(qPrintable("expected " + set)) << set;
        }
    }

    // Each shipped set is one this test knows the shape of, and each one it
    // knows is shipped with styles in it.
    void everySetIsKnown()
    {
        QFETCH(QString, set);
        QVERIFY2(expectedSets().contains(set), "a set without a known shape");
        QVERIFY2(!styleNames(libraryRoot(), set).isEmpty(), "a set missing or empty");
    }

    void everyStyleIsAButton_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("style");
        const QDir root = libraryRoot();
        for (const QString& set : sets(root)) {
            for (const QString& style : styleNames(root, set)) {
                QTest::newRow(qPrintable(set + "/" + style)) << set << style;
            }
        }
    }

    void everyStyleIsAButton()
    {
        QFETCH(QString, set);
        QFETCH(QString, style);
        QVERIFY2(!style.contains('.'), "a style name with a dot is never listed");

        const QString path = libraryRoot().filePath(set + "/" + style);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));

        const picture::LoadedPicture loaded = picture::loadPicture(path);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        const QImage image = loaded.image.convertToFormat(QImage::Format_ARGB32);
        // As wide as high at least: a round button is as wide as high.
        QVERIFY2(image.width() >= image.height() && image.width() <= 292,
                 qPrintable(QString::number(image.width())));
        QVERIFY2(image.height() >= 22 && image.height() <= 62, qPrintable(QString::number(image.height())));

        const int w = image.width();
        const int h = image.height();
        const SetShape shape = expectedSets().value(set);
        if (shape.face == Face::Solid) {
            QVERIFY2(qAlpha(image.pixel(w / 2, h / 2)) >= 128, "the face of the button is see-through");
        } else {
            QVERIFY2(qAlpha(image.pixel(w / 2, h / 2)) == 0, "the see-through face is drawn on");
        }
        const int wanted = shape.outside == Outside::Transparent ? 0 : 255;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            QVERIFY2(qAlpha(image.pixel(corner)) == wanted,
                     qPrintable(QString("corner %1,%2 alpha %3")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(qAlpha(image.pixel(corner)))));
        }
    }

    // The Style page lists exactly the sets and styles of the generator's
    // table: the 2x drawings beside the styles add no entry to either list,
    // and nothing else lies in the library.
    void listsShowExactlyTheTable_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("names");
        const QMap<QString, QStringList> table = tableOfStyles();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
        }
    }

    void listsShowExactlyTheTable()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, names);
        const QDir root = libraryRoot();
        QStringList entries = root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        sortIgnoringCase(entries);
        QCOMPARE(entries, tableOfStyles().keys());

        // The Style page of the window started on the built library.
        MainWindow window(qEnvironmentVariable("QUORVELLE_APP_DIR"));
        window.start();
        QCOMPARE(testsupport::entries(*testsupport::setList(window)), tableOfStyles().keys());
        testsupport::setList(window)->setEditText(set);
        window.chooseSet();
        QCOMPARE(testsupport::entries(*testsupport::styleList(window)), names);

        QStringList expectedFiles;
        for (const QString& name : names) {
            expectedFiles << name << library::doubleSizeDrawingPath(name);
        }
        sortIgnoringCase(expectedFiles);
        QCOMPARE(files(root, set), expectedFiles);
    }

    void everyStyleHasADoubleSizeDrawing_data() { everyStyleIsAButton_data(); }

    // Twice the size, the same button, and drawn at that size: not the 1x
    // picture enlarged, which is what a picture without one gets.
    void everyStyleHasADoubleSizeDrawing()
    {
        QFETCH(QString, set);
        QFETCH(QString, style);
        const QString path = libraryRoot().filePath(set + "/" + style);
        const QString doublePath = library::findDoubleSizeDrawing(path);
        QCOMPARE(doublePath, path + "@2x.png");
        QFile file(doublePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));

        picture::PictureLoader loader;
        const QImage single = loader.load(path).image;
        QVERIFY(!single.isNull());
        const QImage twice = library::loadDoubleSizeDrawing(path, single.size(), loader);
        QCOMPARE(twice.size(), single.size() * 2);

        const int w = twice.width();
        const int h = twice.height();
        const int wanted = expectedSets().value(set).outside == Outside::Transparent ? 0 : 255;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
            QCOMPARE(qAlpha(twice.pixel(corner)), wanted);
        }

        // Textures are sampled afresh at the finer pixels, so their grain
        // differs a little; another color or shape would differ by far more.
        const QImage reduced = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double sameButton = testsupport::meanChannelDifference(onGrey(reduced), onGrey(single));
        QVERIFY2(sameButton < 8, qPrintable(QString::number(sameButton)));

        // Edges drawn at 2x stay one pixel wide; enlarged they smear over two.
        const QImage enlarged = single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int sharper = largestPremultipliedDifference(twice, enlarged);
        QVERIFY2(sharper > 32, qPrintable(QString::number(sharper)));
    }

    // Two first styles meet a black caption before the user picks anything:
    // the wizard opens on the first style of the alphabetically first set, and
    // a picture too large to open falls back to the texture set's first style.
    // Their middles must be light enough to read it.
    void firstStylesTakeABlackCaption_data()
    {
        QTest::addColumn<QString>("set");
        const QStringList names = sets(libraryRoot());
        QTest::newRow("the set shown at start-up") << (names.isEmpty() ? QString() : names.first());
        QTest::newRow("the fallback for a picture too large") << textureSet;
    }

    void firstStylesTakeABlackCaption()
    {
        QFETCH(QString, set);
        const QDir root = libraryRoot();
        QVERIFY(!set.isEmpty());
        const QStringList first = styleNames(root, set);
        QVERIFY(!first.isEmpty());
        const picture::LoadedPicture loaded = picture::loadPicture(root.filePath(set + "/" + first.first()));
        QVERIFY(loaded.ok());
        const QImage image = loaded.image.convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        int count = 0;
        for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
                sum += luminance(image.pixel(x, y));
                ++count;
            }
        }
        QVERIFY2(sum / count >= 0.5,
                 qPrintable(first.first() + QStringLiteral(": ") + QString::number(sum / count)));
    }

    // Two runs of the generator give the same bytes, and the same bytes as
    // the library the build installed beside the program.
    void generatorIsReproducible()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        for (const QTemporaryDir* dir : {&first, &second}) {
            QProcess tool;
            tool.start(QStringLiteral(QUORVELLE_TEMPLATEGEN), {dir->filePath("Template")});
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
            QCOMPARE(tool.exitCode(), 0);
        }
        const auto a = contents(QDir(first.filePath("Template")));
        const auto b = contents(QDir(second.filePath("Template")));
        QVERIFY(!a.isEmpty());
        QCOMPARE(a.keys(), b.keys());
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            QVERIFY2(it.value() == b.value(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(contents(libraryRoot()).keys(), a.keys());
        QVERIFY2(contents(libraryRoot()) == a, "the built library is not what the generator draws");
    }

    void generatorRefusesAMissingFolderArgument()
    {
        QProcess tool;
        tool.start(QStringLiteral(QUORVELLE_TEMPLATEGEN), {});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 2);
    }
};

QTEST_MAIN(tst_TemplateLibrary)
#include "tst_TemplateLibrary.moc"
