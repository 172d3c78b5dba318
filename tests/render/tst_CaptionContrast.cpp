// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The caption's contrast with the background under each line: the ratio
// itself, which pixels count, the warning's wording, black or white chosen
// for a background, and the whole library with a black and a white caption.

#include "picture/PictureLoader.h"
#include "render/ButtonRenderer.h"
#include "render/CaptionContrast.h"
#include "render/renderButton.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>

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

// Every pixel another opaque color, so that a line judged one pixel off, or
// with other weights, gives another mean.
QImage speckled()
{
    QImage image(292, 62, QImage::Format_ARGB32);
    std::minstd_rand random(62292);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
        }
    }
    return image;
}

// The mean luminance of background under one line, each pixel weighted by
// how much the button's own drawing of that line covers it: the line alone
// in white on opaque black, where each pixel's red is its coverage.
std::optional<double> luminanceUnderDrawnLine(const ButtonDesign& design, int line)
{
    ButtonDesign alone = design;
    for (int other = 0; other < ButtonDesign::maxLines; ++other) {
        if (other != line) {
            alone.lines.at(other).clear();
        }
    }
    alone.color = Qt::white;
    alone.background = QImage(design.background.size(), QImage::Format_RGB32);
    alone.background.fill(Qt::black);
    const QImage drawn = render::renderButton(alone).convertToFormat(QImage::Format_RGB32);
    double weighted = 0;
    double total = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const double weight = qRed(drawn.pixel(x, y)) / 255.0;
            weighted += weight * render::relativeLuminance(design.background.pixelColor(x, y));
            total += weight;
        }
    }
    if (total == 0) {
        return std::nullopt;
    }
    return weighted / total;
}

bool sameRatios(const std::vector<render::LineContrast>& some,
                const std::vector<render::LineContrast>& others)
{
    return std::equal(some.cbegin(), some.cend(), others.cbegin(), others.cend(),
                      [](const render::LineContrast& one, const render::LineContrast& other) {
                          return one.line == other.line && one.ratio == other.ratio;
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

// Sets whose face is see-through: under their caption lies the page, which
// the library cannot know, so no line of it is judged.
bool seeThroughFace(const QString& style)
{
    return style.startsWith(QStringLiteral("Outline/"));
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

    // The pixels judged under each line are the ones the button draws, by
    // the coverage it draws them with, however the line is laid out and
    // drawn: from glyph runs, or as text (decorated or right-to-left), in
    // part off the button.
    void judgedWhereTheButtonDrawsIt_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<render::Alignment>("alignment");
        QTest::addColumn<QFont>("font");
        const QStringList plain{QStringLiteral("Download"), QStringLiteral("the latest"),
                                QStringLiteral("release")};
        const QFont start = ButtonDesign::defaultCaptionFont();
        QFont italic = start;
        italic.setItalic(true);
        italic.setPointSizeF(12);
        QFont regular = start;
        regular.setBold(false);
        regular.setPointSizeF(11.5);
        QFont underlined = start;
        underlined.setUnderline(true);
        QFont large = start;
        large.setPointSizeF(24);
        QTest::newRow("three lines, centered") << plain << 3 << render::Alignment::Center << start;
        QTest::newRow("italic, left") << plain << 2 << render::Alignment::Left << italic;
        QTest::newRow("regular, right") << plain << 3 << render::Alignment::Right << regular;
        QTest::newRow("underlined, drawn as text") << plain << 2 << render::Alignment::Center << underlined;
        QTest::newRow("right-to-left and a tab, drawn as text")
            << QStringList{QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd world"), QStringLiteral("tab\there"),
                           QString::fromUtf8("fi \u00c4rger")}
            << 3 << render::Alignment::Right << start;
        QTest::newRow("large, the outer lines partly off the button")
            << plain << 3 << render::Alignment::Left << large;
    }

    void judgedWhereTheButtonDrawsIt()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, lineCount);
        QFETCH(render::Alignment, alignment);
        QFETCH(QFont, font);
        ButtonDesign design;
        design.background = speckled();
        std::copy(lines.cbegin(), lines.cend(), design.lines.begin());
        design.lineCount = lineCount;
        design.alignment = alignment;
        design.font = font;
        render::ContrastChecker alone;
        render::ContrastChecker besideRenderer;
        render::ButtonRenderer renderer;
        renderer.render(design);
        for (const std::vector<render::LineBackground>& judged :
             {alone.backgroundsUnderLines(design),
              besideRenderer.backgroundsUnderLines(design, renderer.captionLayout())}) {
            std::size_t next = 0;
            for (int line = 0; line < lineCount; ++line) {
                const std::optional<double> expected = luminanceUnderDrawnLine(design, line);
                if (!expected) {
                    continue;
                }
                QVERIFY2(next < judged.size(), qPrintable(QStringLiteral("line %1 not judged").arg(line)));
                QCOMPARE(judged.at(next).line, line);
                QVERIFY2(qAbs(judged.at(next).luminance - *expected) < 1e-12,
                         qPrintable(QStringLiteral("line %1: %2, drawn %3")
                                        .arg(line)
                                        .arg(judged.at(next).luminance, 0, 'g', 17)
                                        .arg(*expected, 0, 'g', 17)));
                ++next;
            }
            QCOMPARE(judged.size(), next);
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
            return sameRatios(checker.captionContrast(design), render::captionContrast(design));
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

    // Beside the window's renderer the check takes the lines the renderer has
    // just shaped and shapes none itself, whatever changed.
    void besideARendererShapesNothing()
    {
        ButtonDesign design;
        design.background = bands(Qt::white, QColor(0x34495e));
        design.lineCount = 3;
        // The lines judged are those of the layout it is given.
        render::CaptionLayout unshaped;
        render::ContrastChecker().captionContrast(design, unshaped);
        QCOMPARE(unshaped.linesShaped(), 3);

        render::ButtonRenderer renderer;
        render::ContrastChecker checker;
        const std::vector<std::pair<const char*, std::function<void()>>> edits{
            {"the first design", [] {}},
            {"a keystroke", [&] { design.lines.at(1) += QStringLiteral("x"); }},
            {"the color", [&] { design.color = Qt::white; }},
            {"the alignment", [&] { design.alignment = render::Alignment::Right; }},
            {"the font", [&] { design.font.setPointSizeF(12); }},
            {"the line count", [&] { design.lineCount = 2; }},
            {"the background", [&] { design.background = bands(QColor(0x34495e), Qt::white); }},
            {"a line drawn as text", [&] { design.lines.at(0) = QStringLiteral("tab\there"); }},
        };
        for (const auto& [what, edit] : edits) {
            edit();
            renderer.render(design);
            const int shaped = renderer.linesShaped();
            QVERIFY2(sameRatios(checker.captionContrast(design, renderer.captionLayout()),
                                render::captionContrast(design)),
                     what);
            QVERIFY2(renderer.linesShaped() == shaped, what);
        }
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
    // and on no other style with a face; white reads on every dark one; the automatic color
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
        if (seeThroughFace(style)) {
            QVERIFY(black.empty());
            return;
        }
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
