// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// How close our metafile drawings come to independent renderers of the same
// files: ImageMagick for WMF (Inkscape where ImageMagick cannot read the
// file), Inkscape for EMF (skipped where it is not installed). Both pictures are brought to one size; then
// the mean colour difference and the overlap of what is drawn ("ink": pixels clearly off the white ground,
// compared in 4 x 4 blocks so that antialiasing and font differences weigh little) are reported per file,
// over the part of each picture that holds ink. Unfilled or misplaced shapes lower the overlap sharply. Run
// with QUORVELLE_KEEP_RENDERINGS=<folder> to keep both pictures.

#include "picture/PictureLoader.h"
#include "tests/library/ManifestTable.h"
#include "tests/support/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString imageMagick = QStringLiteral("/usr/bin/convert"); // a stand-in may come first on PATH

QImage onWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

bool run(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QImage referenceWmf(const QString& file, const QString& scratch)
{
    const QString out = scratch + QStringLiteral("/ref.png");
    QFile::remove(out);
    if (!run(imageMagick,
             {QStringLiteral("-density"), QStringLiteral("96"), file, QStringLiteral("-background"),
              QStringLiteral("white"), QStringLiteral("-flatten"), out})) {
        return {};
    }
    return QImage(out);
}

QImage referenceByInkscape(const QString& inkscape, const QString& file, const QString& scratch)
{
    // Inkscape writes beside its input and wants a name it recognises.
    const QString copy = scratch + QStringLiteral("/in.") + QFileInfo(file).suffix();
    const QString out = scratch + QStringLiteral("/ref.png");
    QFile::remove(copy);
    QFile::remove(out);
    QFile::copy(file, copy);
    if (!run(inkscape, {QStringLiteral("--export-type=png"), QStringLiteral("--export-filename=") + out,
                        QStringLiteral("--export-background=white"),
                        QStringLiteral("--export-background-opacity=1"), copy})) {
        return {};
    }
    return QImage(out);
}

bool ink(QRgb pixel)
{
    return qGray(pixel) < 200 || qAbs(qRed(pixel) - qBlue(pixel)) > 40;
}

struct Similarity
{
    double color = 0;   // 1 - mean absolute channel difference
    double overlap = 0; // intersection over union of inked blocks
};

// The smallest rectangle holding every inked pixel; empty for a blank picture.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ink(image.pixel(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// A renderer that gave up on the file: it drew nothing on the white ground,
// or flooded nearly all of the picture with one other colour.
bool gaveUp(const QImage& image)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    QRgb dominant = 0;
    qint64 most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            dominant = it.key();
        }
    }
    const qint64 all = qint64(image.width()) * image.height();
    return most * 100 >= all * 99 || (dominant != qRgb(255, 255, 255) && most * 100 >= all * 85);
}

// The reference brought to our size. With cropToInk each picture is first
// cut to what it draws: renderers that place a metafile on pages of different
// extent are then compared on where the shapes lie relative to each other:
// Inkscape keeps an EMF's reference-device pixels square where the frame
// stretches them, and we show the frame as the format maps it.
Similarity compare(const QImage& oursIn, const QImage& referenceIn, bool cropToInk)
{
    const QImage oursFlat = onWhite(oursIn);
    const QImage referenceFlat = onWhite(referenceIn);
    const QRect oursInk = cropToInk ? inkBounds(oursFlat) : oursFlat.rect();
    const QRect referenceInk = cropToInk ? inkBounds(referenceFlat) : referenceFlat.rect();
    if (oursInk.isEmpty() || referenceInk.isEmpty()) {
        return {};
    }
    const QImage ours = oursFlat.copy(oursInk);
    const QImage reference =
        referenceFlat.copy(referenceInk).scaled(ours.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    Similarity result;
    result.color = 1.0 - difference / (3.0 * 255.0 * ours.width() * ours.height());

    constexpr int block = 4;
    qint64 both = 0;
    qint64 either = 0;
    for (int by = 0; by < ours.height(); by += block) {
        for (int bx = 0; bx < ours.width(); bx += block) {
            bool inOurs = false;
            bool inReference = false;
            for (int y = by; y < std::min(by + block, ours.height()); ++y) {
                for (int x = bx; x < std::min(bx + block, ours.width()); ++x) {
                    inOurs = inOurs || ink(ours.pixel(x, y));
                    inReference = inReference || ink(reference.pixel(x, y));
                }
            }
            both += inOurs && inReference;
            either += inOurs || inReference;
        }
    }
    result.overlap = either == 0 ? 1.0 : double(both) / double(either);
    return result;
}

} // namespace

class tst_MetafileQuality : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void againstReference_data();
    void againstReference();

private:
    QTemporaryDir m_scratch;
    QString m_inkscape;
};

void tst_MetafileQuality::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY2(QFileInfo(imageMagick).isExecutable(), "ImageMagick is needed as the WMF reference");
    m_inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
}

void tst_MetafileQuality::againstReference_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("leastOverlap");
    QTest::addColumn<double>("leastColor");
    for (const testsupport::ManifestEntry& entry : testsupport::readManifest()) {
        if (entry.expected == QLatin1String("good") &&
            (entry.format() == QLatin1String("wmf") || entry.format() == QLatin1String("emf"))) {
            // Text is drawn in each renderer's own fonts and sizes, which
            // alone costs text-heavy files much of their overlap; missing
            // fills or shapes out of place cost more. The examples of what
            // was once misdrawn are held to what they reach now.
            const bool example = entry.table == QLatin1String("EXAMPLES.tsv");
            QTest::newRow(qPrintable(entry.path))
                << entry.path << (example ? 0.7 : 0.3) << (example ? 0.93 : 0.85);
        }
    }
}

void tst_MetafileQuality::againstReference()
{
    QFETCH(QString, path);
    QFETCH(double, leastOverlap);
    QFETCH(double, leastColor);
    const QString file = testsupport::testPictures() + QLatin1Char('/') + path;
    const bool wmf = path.startsWith(QLatin1String("wmf/"));
    if (!wmf && m_inkscape.isEmpty()) {
        QSKIP("Inkscape is not installed: no EMF reference");
    }
    const picture::LoadedPicture ours = picture::loadPicture(file);
    QVERIFY2(ours.ok(), qPrintable(ours.error));
    QImage reference = wmf ? referenceWmf(file, m_scratch.path()) : QImage();
    if (reference.isNull() && !m_inkscape.isEmpty()) {
        reference = referenceByInkscape(m_inkscape, file, m_scratch.path());
    }
    QVERIFY2(!reference.isNull(), "the reference renderer failed");
    if (gaveUp(onWhite(reference))) {
        QSKIP("the reference renderer gave up on this file (one colour): nothing to compare with");
    }

    const Similarity similarity = compare(ours.image, reference, !wmf);
    qInfo("%s: ours %dx%d, reference %dx%d, colour similarity %.3f, ink overlap %.3f", qPrintable(path),
          ours.image.width(), ours.image.height(), reference.width(), reference.height(), similarity.color,
          similarity.overlap);
    if (qEnvironmentVariableIsSet("QUORVELLE_KEEP_RENDERINGS")) {
        const QString keep = qEnvironmentVariable("QUORVELLE_KEEP_RENDERINGS");
        QDir().mkpath(keep);
        const QString base = keep + QLatin1Char('/') + QFileInfo(path).completeBaseName();
        ours.image.save(base + QStringLiteral("-ours.png"));
        reference.save(base + QStringLiteral("-reference.png"));
    }
    QVERIFY2(similarity.overlap >= leastOverlap, "what is drawn is not where the reference draws it");
    QVERIFY2(similarity.color >= leastColor, "the colours are far from the reference");
}

QTEST_MAIN(tst_MetafileQuality)
#include "tst_MetafileQuality.moc"
