// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The caption's contrast with the background under each line: the ratio
// itself, which pixels count, the warning's wording, black or white chosen
// for a background, and the whole library with a black and a white caption.

#include "library/picture/PictureLoader.h"
#include "render/CaptionContrast.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using render::ButtonDesign;

namespace {

// A picture of the largest size Open accepts, painted by the given function.
template <typename Paint> QImage picture(Paint paint)
{
    QImage image(292, 62, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

QImage solid(QColor color)
{
    return picture([&](QPainter& p, const QRect& r) { p.fillRect(r, color); });
}

// Left half one color, right half another.
QImage halves(QColor left, QColor right)
{
    return picture([&](QPainter& p, const QRect& r) {
        p.fillRect(QRect(0, 0, r.width() / 2, r.height()), left);
        p.fillRect(QRect(r.width() / 2, 0, r.width() - r.width() / 2, r.height()), right);
    });
}

// Top half one color, bottom half another.
QImage bands(QColor top, QColor bottom)
{
    return picture([&](QPainter& p, const QRect& r) {
        p.fillRect(QRect(0, 0, r.width(), r.height() / 2), top);
        p.fillRect(QRect(0, r.height() / 2, r.width(), r.height() - r.height() / 2), bottom);
    });
}

double ratio(QColor a, QColor b)
{
    return render::contrastRatio(render::relativeLuminance(a), render::relativeLuminance(b));
}

QString libraryRoot()
{
    return qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/Template");
}

// The library's dark styles: a black caption is hard to read on each, white
// reads well. Every other style takes black.
const QSet<QString>& darkStyles()
{
    static const QSet<QString> dark{
        "Brushed Metal/Gunmetal",
        "Classic Bevel/Maroon",
        "Classic Bevel/Navy",
        "Flat Modern/Midnight",
        "Quorvelle Texture Styles/Denim",
        "Quorvelle Texture Styles/Slate",
        "Quorvelle Texture Styles/Walnut",
    };
    return dark;
}

} // namespace

class tst_CaptionContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioOfTwoColors_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a color on itself") << QColor(0x34495e) << QColor(0x34495e) << 1.0;
        QTest::newRow("#777 on white, just under 4.5") << QColor(0x777777) << QColor(Qt::white) << 4.478;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
        QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.444;
    }

    void ratioOfTwoColors()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, expected);
        QVERIFY2(qAbs(ratio(first, second) - expected) < 0.001,
                 qPrintable(QString::number(ratio(first, second))));
    }

    void largeTextNeedsLess_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("readable");
        QTest::newRow("the caption at start, 8.25 pt bold") << 8.25 << true << 4.5;
        QTest::newRow("14 pt bold is large") << 14.0 << true << 3.0;
        QTest::newRow("13.5 pt bold is not") << 13.5 << true << 4.5;
        QTest::newRow("14 pt regular is not") << 14.0 << false << 4.5;
        QTest::newRow("18 pt regular is large") << 18.0 << false << 3.0;
    }

    void largeTextNeedsLess()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(double, readable);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        QCOMPARE(render::readableContrastFor(font), readable);
    }

    // Only the pixels a line's glyphs cover count, each line on its own: the
    // same caption reads on one half of the button and not on the other.
    void eachLineIsJudgedWhereItIsDrawn_data()
    {
        QTest::addColumn<QImage>("background");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<render::Alignment>("alignment");
        QTest::addColumn<QList<double>>("ratios");
        const QColor grey(0x777777);
        const double onWhite = ratio(grey, Qt::white);
        const double onBlack = ratio(grey, Qt::black);
        QTest::newRow("left line on the black half")
            << halves(Qt::black, Qt::white) << 1 << render::Alignment::Left << QList<double>{onBlack};
        QTest::newRow("right line on the white half")
            << halves(Qt::black, Qt::white) << 1 << render::Alignment::Right << QList<double>{onWhite};
        QTest::newRow("two lines, one on each band")
            << bands(Qt::white, Qt::black) << 2 << render::Alignment::Center
            << QList<double>{onWhite, onBlack};
    }

    void eachLineIsJudgedWhereItIsDrawn()
    {
        QFETCH(QImage, background);
        QFETCH(int, lineCount);
        QFETCH(render::Alignment, alignment);
        QFETCH(QList<double>, ratios);
        ButtonDesign design;
        design.background = background;
        design.lineCount = lineCount;
        design.alignment = alignment;
        design.color = QColor(0x777777);
        const std::vector<render::LineContrast> lines = render::captionContrast(design);
        QCOMPARE(int(lines.size()), int(ratios.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            QCOMPARE(lines.at(i).line, i);
            QVERIFY2(qAbs(lines.at(i).ratio - ratios.at(i)) < 0.01,
                     qPrintable(QString::number(lines.at(i).ratio)));
            QCOMPARE(lines.at(i).hardToRead(), ratios.at(i) < 4.5);
        }
    }

    // What shows through a see-through part is the page, which the button
    // cannot know: only painted pixels count, by how opaque they are.
    void transparencyIsNotJudged()
    {
        ButtonDesign design;
        design.color = Qt::black;
        design.background = halves(Qt::transparent, Qt::white);
        design.alignment = render::Alignment::Left;
        QVERIFY(render::captionContrast(design).empty());

        design.alignment = render::Alignment::Right;
        QCOMPARE(render::captionContrast(design).size(), std::size_t(1));
        QVERIFY(qAbs(render::captionContrast(design).front().ratio - 21.0) < 0.01);

        // Half-opaque white is judged as the white it is painted in.
        design.background = solid(QColor(255, 255, 255, 128));
        design.alignment = render::Alignment::Center;
        QVERIFY(qAbs(render::captionContrast(design).front().ratio - 21.0) < 0.01);
    }

    void emptyAndUndrawnLinesAreLeftOut()
    {
        ButtonDesign design;
        design.background = solid(Qt::white);
        design.lines = {QStringLiteral("One"), QString(), QStringLiteral("Three")};
        design.lineCount = 3;
        std::vector<int> judged;
        for (const render::LineContrast& line : render::captionContrast(design)) {
            judged.push_back(line.line);
        }
        QCOMPARE(judged, (std::vector<int>{0, 2}));
        design.lineCount = 1;
        QCOMPARE(render::captionContrast(design).size(), std::size_t(1));
    }

    void warningNamesTheWorstLine()
    {
        ButtonDesign design;
        design.background = bands(QColor(0x34495e), Qt::white);
        design.lineCount = 2;
        design.color = Qt::black;
        const std::optional<double> worst = render::hardestToRead(render::captionContrast(design));
        QVERIFY(worst.has_value());
        QVERIFY(qAbs(*worst - ratio(Qt::black, QColor(0x34495e))) < 0.001);
        QCOMPARE(render::hardToReadWarning(*worst),
                 QStringLiteral("Caption hard to read on this style (2.2:1)"));

        design.color = Qt::white;
        QCOMPARE(render::hardestToRead(render::captionContrast(design)).has_value(), true);
        design.background = solid(QColor(0x34495e));
        QCOMPARE(render::hardestToRead(render::captionContrast(design)), std::nullopt);
    }

    // One editing session: a keystroke measures its own line again, a new
    // color or nothing changed measures nothing, a new background all lines;
    // the results stay those of a fresh check.
    void sessionMeasuresOnlyWhatChanged()
    {
        ButtonDesign design;
        design.background = bands(Qt::white, QColor(0x34495e));
        design.lineCount = 3;
        render::ContrastChecker checker;
        const auto agrees = [&] {
            const std::vector<render::LineContrast> kept = checker.captionContrast(design);
            const std::vector<render::LineContrast> fresh = render::captionContrast(design);
            if (kept.size() != fresh.size()) {
                return false;
            }
            for (std::size_t i = 0; i < kept.size(); ++i) {
                if (kept[i].line != fresh[i].line || kept[i].ratio != fresh[i].ratio) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(agrees());
        QCOMPARE(checker.linesMeasured(), 3);
        design.lines.at(2) += QStringLiteral("x");
        QVERIFY(agrees());
        QCOMPARE(checker.linesMeasured(), 4);
        design.color = Qt::white;
        QVERIFY(agrees());
        QCOMPARE(checker.linesMeasured(), 4);
        design.alignment = render::Alignment::Left;
        QVERIFY(agrees());
        QCOMPARE(checker.linesMeasured(), 7);
        design.background = bands(QColor(0x34495e), Qt::white);
        QVERIFY(agrees());
        QCOMPARE(checker.linesMeasured(), 10);
    }

    void warningText_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::newRow("one decimal") << 1.84 << "Caption hard to read on this style (1.8:1)";
        QTest::newRow("cut, never rounded up to the limit")
            << 4.49 << "Caption hard to read on this style (4.4:1)";
        QTest::newRow("no difference at all") << 1.0 << "Caption hard to read on this style (1.0:1)";
    }

    void warningText()
    {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QCOMPARE(render::hardToReadWarning(ratio), text);
    }

    void blackOrWhite_data()
    {
        QTest::addColumn<QImage>("background");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("chosen");
        const QString caption = QStringLiteral("Line 1");
        QTest::newRow("white button") << solid(Qt::white) << caption << QColor(Qt::black);
        QTest::newRow("black button") << solid(Qt::black) << caption << QColor(Qt::white);
        QTest::newRow("#777 reads better in black")
            << solid(QColor(0x777777)) << caption << QColor(Qt::black);
        // Over the whole button black would win; under the line white does.
        QTest::newRow("the line decides, not the whole button")
            << halves(QColor(0x202020), Qt::white) << caption << QColor(Qt::white);
        QTest::newRow("no caption: the whole button decides")
            << solid(QColor(0x202020)) << QString() << QColor(Qt::white);
    }

    // A left-aligned line, so that it lies on the left half of a halved button.
    void blackOrWhite()
    {
        QFETCH(QImage, background);
        QFETCH(QString, caption);
        QFETCH(QColor, chosen);
        ButtonDesign design;
        design.background = background;
        design.alignment = render::Alignment::Left;
        design.lines.at(0) = caption;
        QCOMPARE(render::readableCaptionColor(design), chosen);
    }

    void libraryStyles_data()
    {
        QTest::addColumn<QString>("style");
        const QDir root(libraryRoot());
        for (const QString& set : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString& style : QDir(root.filePath(set)).entryList(QDir::Files)) {
                if (!style.contains('.')) {
                    QTest::newRow(qPrintable(set + "/" + style)) << set + "/" + style;
                }
            }
        }
        for (const QString& style : darkStyles()) {
            QVERIFY2(QFile::exists(root.filePath(style)), qPrintable(style));
        }
    }

    // The start caption (black, "Line 1", centred) warns on every dark style
    // and on no other; white reads on every dark one; the automatic color
    // picks white for exactly those.
    void libraryStyles()
    {
        QFETCH(QString, style);
        const bool dark = darkStyles().contains(style);
        ButtonDesign design;
        design.background = picture::loadPicture(libraryRoot() + "/" + style).image;
        QVERIFY(!design.background.isNull());

        design.color = Qt::black;
        const std::vector<render::LineContrast> black = render::captionContrast(design);
        QCOMPARE(black.size(), std::size_t(1));
        QVERIFY2(black.front().hardToRead() == dark, qPrintable(QString::number(black.front().ratio)));

        if (dark) {
            design.color = Qt::white;
            const std::vector<render::LineContrast> white = render::captionContrast(design);
            QVERIFY2(!white.front().hardToRead(), qPrintable(QString::number(white.front().ratio)));
        }
        QCOMPARE(render::readableCaptionColor(design), dark ? QColor(Qt::white) : QColor(Qt::black));
    }

    // The light styles the caption color can fail on the other way.
    void whiteOnTheLightestStylesWarns_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Cloud") << "Flat Modern/Cloud";
        QTest::newRow("Carrara Marble") << "Quorvelle Texture Styles/Carrara Marble";
    }

    void whiteOnTheLightestStylesWarns()
    {
        QFETCH(QString, style);
        ButtonDesign design;
        design.background = picture::loadPicture(libraryRoot() + "/" + style).image;
        design.color = Qt::white;
        QVERIFY(render::hardestToRead(render::captionContrast(design)).has_value());
    }
};

QTEST_MAIN(tst_CaptionContrast)
#include "tst_CaptionContrast.moc"
