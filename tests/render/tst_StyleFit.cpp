// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A caption and its library style made to meet: a style grows to its
// caption, a font shrinks to its button, and what still runs past the edge
// is told.

#include "render/CaptionFit.h"
#include "render/StyleFit.h"
#include "render/TextDevice.h"
#include "render/renderButton.h"
#include "styles/StylePainter.h"

#include <QGuiApplication>
#include <QTest>

using render::ButtonDesign;
using render::Fit;

namespace {

ButtonDesign onStyle(const char* set, const char* name, QStringList lines, Fit fit)
{
    ButtonDesign design;
    design.style =
        render::LibraryStyle::own(*styles::findStyle(QString::fromUtf8(set), QString::fromUtf8(name)));
    design.fit = fit;
    design.lineCount = int(lines.size());
    for (int line = 0; line < lines.size(); ++line) {
        design.lines.at(std::size_t(line)) = lines.at(line);
    }
    return design;
}

qreal widestLine(const ButtonDesign& design)
{
    const QFontMetricsF metrics = render::textMetrics(design.font);
    qreal widest = 0;
    for (int line = 0; line < design.lineCount; ++line) {
        widest = std::max(widest, metrics.horizontalAdvance(design.lines.at(std::size_t(line))));
    }
    return widest;
}

const QString longLine = QStringLiteral("Download the quarterly report");

bool clipped(const ButtonDesign& design)
{
    render::CaptionLayout layout;
    return render::captionClipped(design, layout);
}

} // namespace

Q_DECLARE_METATYPE(render::ButtonDesign)

class tst_StyleFit : public QObject
{
    Q_OBJECT

private slots:
    void growFollowsTheCaption_data()
    {
        QTest::addColumn<ButtonDesign>("design");
        QTest::addColumn<bool>("wider");
        QTest::addColumn<bool>("taller");
        QTest::newRow("short caption keeps the own size")
            << onStyle("Aqua Gel", "Aqua", {"OK"}, Fit::Grow) << false << false;
        QTest::newRow("long line widens")
            << onStyle("Aqua Gel", "Aqua", {longLine}, Fit::Grow) << true << false;
        QTest::newRow("three lines heighten a low bevel")
            << onStyle("Classic Bevel", "Grey Small", {"One", "Two", "Three"}, Fit::Grow) << false << true;
        QTest::newRow("both on a pill")
            << onStyle("Pill", "Green Pill Small", {longLine, "and", "more"}, Fit::Grow) << true << true;
        ButtonDesign chosenLarge = onStyle("Flat Modern", "Ocean", {"Home"}, Fit::Grow);
        chosenLarge.style->size = QSize(300, 60);
        QTest::newRow("a larger chosen size is kept") << chosenLarge << false << false;
    }

    // The button is never smaller than chosen, holds every line with the
    // style's padding, and no line runs past it; the 2x drawing follows.
    void growFollowsTheCaption()
    {
        QFETCH(ButtonDesign, design);
        QFETCH(bool, wider);
        QFETCH(bool, taller);
        const QSize chosen = design.style->size;
        const ButtonDesign fitted = render::fittedDesign(design);
        const QSize size = fitted.background.size();
        QCOMPARE(size, render::grownSize(design));
        QCOMPARE(size.width() > chosen.width(), wider);
        QCOMPARE(size.height() > chosen.height(), taller);
        const QMargins padding = styles::captionPadding(*design.style->entry, size);
        QVERIFY(widestLine(design) <= size.width() - padding.left() - padding.right());
        QVERIFY(!clipped(fitted));
        QCOMPARE(fitted.background2x.size(), size * 2);
        // What it draws is the style at that size, and fitting again changes nothing.
        QCOMPARE(fitted.background, styles::paintStyle(*design.style->entry, {size, design.style->tint, 1}));
        QVERIFY(render::fittedDesign(fitted) == fitted);
    }

    void growStopsAtTheLargestSide()
    {
        const ButtonDesign design = onStyle("Glass", "Blue", {QString(400, QLatin1Char('W'))}, Fit::Grow);
        QCOMPARE(render::grownSize(design).width(), styles::largestSide);
        QVERIFY(clipped(render::fittedDesign(design)));
    }

    void shrinkStepsTheFontDown_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("shrinks");
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits as it is") << QStringLiteral("Home") << false << true;
        QTest::newRow("a long line") << longLine << true << true;
        QTest::newRow("too long for 6 pt") << QString(60, QLatin1Char('W')) << true << false;
    }

    // The font goes down in half points until the line fits inside the
    // style's padding, never below 6 pt; the button keeps its size.
    void shrinkStepsTheFontDown()
    {
        QFETCH(QString, line);
        QFETCH(bool, shrinks);
        QFETCH(bool, fits);
        const ButtonDesign design = onStyle("Aqua Gel", "Aqua", {line}, Fit::Shrink);
        const ButtonDesign fitted = render::fittedDesign(design);
        QCOMPARE(fitted.background.size(), QSize(140, 36));
        const qreal points = fitted.font.pointSizeF();
        QCOMPARE(points < design.font.pointSizeF(), shrinks);
        QVERIFY(points >= render::smallestShrunkPointSize);
        const QMargins padding = styles::captionPadding(*design.style->entry, QSize(140, 36));
        const bool inside = widestLine(fitted) <= 140 - padding.left() - padding.right();
        QCOMPARE(inside, fits);
        if (fits && shrinks) {
            // Half a point larger would not have fitted: the font is no smaller than it must be.
            ButtonDesign larger = fitted;
            larger.font.setPointSizeF(points + render::shrinkStep);
            QVERIFY(widestLine(larger) > 140 - padding.left() - padding.right());
        }
        if (!fits) {
            QCOMPARE(points, render::smallestShrunkPointSize);
        }
    }

    // Shrink works on a picture too, which keeps its size; grow leaves a
    // picture as it is.
    void aPictureIsNeverResized()
    {
        ButtonDesign design;
        design.background = QImage(120, 30, QImage::Format_RGB32);
        design.background.fill(Qt::white);
        design.lines.at(0) = longLine;
        design.fit = Fit::Grow;
        QCOMPARE(render::fittedDesign(design).background.size(), QSize(120, 30));
        QVERIFY(render::fittedDesign(design).background.cacheKey() == design.background.cacheKey());
        design.fit = Fit::Shrink;
        const ButtonDesign shrunk = render::fittedDesign(design);
        QCOMPARE(shrunk.background.size(), QSize(120, 30));
        QVERIFY(shrunk.font.pointSizeF() < design.font.pointSizeF());
    }

    void clippedCaption_data()
    {
        QTest::addColumn<ButtonDesign>("design");
        QTest::addColumn<bool>("clipped");
        const auto drawn = [](ButtonDesign design) { return render::fittedDesign(design); };
        QTest::newRow("the start") << drawn(onStyle("Aqua Gel", "Aqua", {"Line 1"}, Fit::None)) << false;
        QTest::newRow("a long line") << drawn(onStyle("Aqua Gel", "Aqua", {longLine}, Fit::None)) << true;
        ButtonDesign left = onStyle("Aqua Gel", "Aqua", {longLine}, Fit::None);
        left.alignment = render::Alignment::Left;
        QTest::newRow("a long line from the left") << drawn(left) << true;
        QTest::newRow("three lines on a low button")
            << drawn(onStyle("Classic Bevel", "Grey Small", {"One", "Two", "Three"}, Fit::None)) << true;
        QTest::newRow("two lines on a low button")
            << drawn(onStyle("Classic Bevel", "Grey Small", {"One", "Two"}, Fit::None)) << false;
        QTest::newRow("empty lines") << drawn(onStyle("Classic Bevel", "Grey Small", {"", "", ""}, Fit::None))
                                     << false;
        ButtonDesign tiny = onStyle("Flat Modern", "Ocean", {"Home"}, Fit::None);
        tiny.style->size = QSize(20, 8);
        QTest::newRow("a tiny button") << drawn(tiny) << true;
    }

    // A character no installed font has is found alike from the layout's
    // glyphs and by shaping afresh, on every path the layout takes (glyph
    // runs, or drawText for decorated and right-to-left lines), also by a
    // layout that shaped another caption before.
    void undrawableCharacters_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("undrawable");
        // U+0378 is no character: no font has it. No font of the caption
        // has the snowman, but another installed font stands in for it.
        QTest::newRow("plain") << QStringList{"Home"} << false << false;
        QTest::newRow("no font has it") << QStringList{"Home \u0378"} << false << true;
        QTest::newRow("a font stands in") << QStringList{"Home \u2603"} << false << false;
        QTest::newRow("on the second line") << QStringList{"Home", "Go \u0378"} << false << true;
        QTest::newRow("underlined") << QStringList{"Home \u0378"} << true << true;
        QTest::newRow("underlined, every glyph") << QStringList{"Home"} << true << false;
        QTest::newRow("right to left") << QStringList{"\u05e9\u05dc\u05d5\u05dd \u0378"} << false << true;
        QTest::newRow("a tab needs no glyph") << QStringList{"Go\there"} << false << false;
    }

    void undrawableCharacters()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, underline);
        QFETCH(bool, undrawable);
        ButtonDesign design = render::fittedDesign(onStyle("Aqua Gel", "Aqua", lines, Fit::None));
        design.font.setUnderline(underline);
        QCOMPARE(render::hasUndrawableCharacters(design), undrawable);
        render::CaptionLayout fresh;
        QCOMPARE(render::hasUndrawableCharacters(design, fresh), undrawable);
        render::CaptionLayout used;
        render::hasUndrawableCharacters(
            render::fittedDesign(onStyle("Aqua Gel", "Aqua", {"Before \u0378", "Two"}, Fit::None)), used);
        QCOMPARE(render::hasUndrawableCharacters(design, used), undrawable);
    }

    // Clipped means ink beyond an edge; a line's box may overlap the edge
    // while its glyphs stay inside (two lines on 22 pixels).
    void clippedCaption()
    {
        QFETCH(ButtonDesign, design);
        QFETCH(bool, clipped);
        QCOMPARE(::clipped(design), clipped);
    }
};

QTEST_MAIN(tst_StyleFit)
#include "tst_StyleFit.moc"
