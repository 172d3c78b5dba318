// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Every good picture opens after any other as it opens alone: one kept
// metafile helper is given the good metafiles of the shared pictures (and
// the two that once made it abort, one after the other) in an order in which
// each picture follows each one, itself included, once; a first raster of
// each format is among them, decoded here as the wizard decodes it. Each
// answer is compared with that picture's answer from a helper of its own,
// and a helper running when a picture is given must be the one that drew
// it: one replaced on the way would hide the picture it died on behind the
// retry. (A helper that has drawn its share of pictures is stopped after
// its answer, and the next picture starts a fresh one.)

#include "picture/MetafileHelper.h"
#include "picture/PictureFormat.h"
#include "picture/PictureLoader.h"
#include "tests/library/ManifestTable.h"
#include "tests/support/AppFolder.h"

#include <QFile>
#include <QList>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

struct Picture
{
    QString name;
    QByteArray bytes;
    bool metafile = false;
    picture::LoadedPicture alone;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An order of 0..count-1 in which every ordered pair (a, b), a == b
// included, stands side by side exactly once: a de Bruijn sequence of
// order 2, made linear by repeating its first element at the end.
QList<int> everyPairOnce(int count)
{
    QList<int> order;
    QList<int> word(2 * count + 1, 0);
    const std::function<void(int, int)> extend = [&](int t, int p) {
        if (t > 2) {
            if (2 % p == 0) {
                for (int i = 1; i <= p; ++i) {
                    order << word[i];
                }
            }
            return;
        }
        word[t] = word[t - p];
        extend(t + 1, p);
        for (int symbol = word[t - p] + 1; symbol < count; ++symbol) {
            word[t] = symbol;
            extend(t + 1, t);
        }
    };
    extend(1, 1);
    if (!order.isEmpty()) {
        order << order.first();
    }
    return order;
}

} // namespace

class tst_PicturesAfterOthers : public QObject
{
    Q_OBJECT
private slots:
    void orderHoldsEveryPairOnce();
    void eachOpensAfterEveryOtherAsAlone();
};

void tst_PicturesAfterOthers::orderHoldsEveryPairOnce()
{
    for (const int count : {1, 2, 5, 30}) {
        const QList<int> order = everyPairOnce(count);
        QCOMPARE(order.size(), count * count + 1);
        QList<int> seen(count * count, 0);
        for (qsizetype i = 1; i < order.size(); ++i) {
            ++seen[order[i - 1] * count + order[i]];
        }
        QVERIFY2(std::all_of(seen.cbegin(), seen.cend(), [](int times) { return times == 1; }),
                 qPrintable(QString::number(count)));
    }
}

void tst_PicturesAfterOthers::eachOpensAfterEveryOtherAsAlone()
{
    QList<Picture> pictures;
    QStringList rasterFormatsTaken;
    for (const testsupport::ManifestEntry& entry : testsupport::readManifest()) {
        if (entry.expected != QLatin1String("good")) {
            continue;
        }
        const bool metafile =
            entry.format() == QLatin1String("wmf") || entry.format() == QLatin1String("emf");
        if (!metafile) {
            if (rasterFormatsTaken.contains(entry.format())) {
                continue;
            }
            rasterFormatsTaken << entry.format();
        }
        pictures << Picture{
            entry.path, contents(testsupport::testPictures() + QLatin1Char('/') + entry.path), metafile, {}};
    }
    QVERIFY2(pictures.size() > 20, "the shared pictures' manifest lists too few good files");
    for (const char* name : {"sequence-1-fallback-text.emf", "sequence-2-glyph-index.emf"}) {
        pictures << Picture{QLatin1String(name),
                            contents(QStringLiteral(QUORVELLE_REGRESSIONS "/") + QLatin1String(name)),
                            true,
                            {}};
    }
    for (Picture& picture : pictures) {
        QVERIFY2(!picture.bytes.isEmpty(), qPrintable(picture.name));
        picture.alone = picture::loadPictureData(picture.bytes); // a helper of its own
        QVERIFY2(picture.alone.ok(), qPrintable(picture.name + QStringLiteral(": ") + picture.alone.error));
    }

    picture::MetafileHelper kept;
    kept.start();
    const QList<int> order = everyPairOnce(static_cast<int>(pictures.size()));
    for (qsizetype step = 0; step < order.size(); ++step) {
        const Picture& picture = pictures.at(order.at(step));
        const QString after = step == 0 ? QStringLiteral("first")
                                        : QStringLiteral("after ") + pictures.at(order.at(step - 1)).name;
        const qint64 helper = kept.processId(); // 0 when none runs
        const picture::LoadedPicture loaded =
            picture.metafile ? kept.decode(picture.bytes) : picture::loadPictureData(picture.bytes);
        QVERIFY2(loaded.ok(),
                 qPrintable(picture.name + QLatin1Char(' ') + after + QStringLiteral(": ") + loaded.error));
        QVERIFY2(loaded.image == picture.alone.image,
                 qPrintable(picture.name + QStringLiteral(" drawn otherwise ") + after));
        QVERIFY2(!picture.metafile || helper == 0 || kept.processId() == 0 || kept.processId() == helper,
                 qPrintable(QStringLiteral("the helper was replaced on ") + picture.name + QLatin1Char(' ') +
                            after));
    }
}

QTEST_MAIN(tst_PicturesAfterOthers) // metafile text needs fonts, fonts a GUI application
#include "tst_PicturesAfterOthers.moc"
