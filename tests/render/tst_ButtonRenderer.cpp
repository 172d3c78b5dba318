// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A renderer kept over an editing session must give, after every edit,
// exactly the bytes renderButton gives for the same design from cold; and it
// must shape again only the lines whose text or font changed.

#include "render/ButtonRenderer.h"
#include "render/renderButton.h"

#include <QPainter>
#include <QTest>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using render::Alignment;
using render::ButtonDesign;

namespace {

// A 292 x 62 button: rounded with transparent corners, or opaque.
QImage background(QColor color, bool rounded)
{
    QImage image(292, 62, QImage::Format_ARGB32_Premultiplied);
    image.fill(rounded ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 291, 61), 12, 12);
    painter.end();
    return rounded ? image : image.convertToFormat(QImage::Format_RGB32);
}

QFont font(const QString& family, qreal points, const std::function<void(QFont&)>& change = {})
{
    QFont result(family);
    result.setPointSizeF(points);
    if (change) {
        change(result);
    }
    return result;
}

using Edit = std::function<void(ButtonDesign&)>;

Edit type(int line, const QString& text)
{
    return [=](ButtonDesign& design) { design.lines.at(line) += text; };
}
Edit setText(int line, const QString& text)
{
    return [=](ButtonDesign& design) { design.lines.at(line) = text; };
}
Edit setLineCount(int count)
{
    return [=](ButtonDesign& design) { design.lineCount = count; };
}
Edit setAlignment(Alignment alignment)
{
    return [=](ButtonDesign& design) { design.alignment = alignment; };
}
Edit setFont(const QFont& font)
{
    return [=](ButtonDesign& design) { design.font = font; };
}

struct Session
{
    const char* name;
    std::vector<Edit> edits;
};

// Keystroke by keystroke, so that each edit leaves the rest of the design as
// the renderer last saw it.
std::vector<Edit> typing(int line, const QString& text)
{
    std::vector<Edit> edits;
    for (const QChar c : text) {
        edits.push_back(type(line, QString(c)));
    }
    return edits;
}

std::vector<Session> sessions()
{
    const auto concat = [](std::initializer_list<std::vector<Edit>> parts) {
        std::vector<Edit> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    const Edit recolorInPlace = [](ButtonDesign& design) {
        // The same picture object with other pixels.
        QPainter painter(&design.background);
        painter.fillRect(QRect(0, 0, 40, 62), QColor(200, 40, 40));
    };
    return {
        {"typing in every line, each alignment",
         concat({{setLineCount(3), setText(0, {}), setText(1, {}), setText(2, {})},
                 typing(0, QStringLiteral("Download")),
                 {setAlignment(Alignment::Left)},
                 typing(1, QStringLiteral("the latest")),
                 {setAlignment(Alignment::Right)},
                 typing(2, QStringLiteral("release")),
                 {setText(0, {}), setText(0, QStringLiteral("D")), setLineCount(2), setLineCount(1),
                  setLineCount(3)}})},
        {"font, colour and style changes mid-session",
         {setLineCount(2), setFont(font(QStringLiteral("Liberation Serif"), 11)),
          type(0, QStringLiteral("!")),
          setFont(font(QStringLiteral("Arial"), 8.25, [](QFont& f) { f.setItalic(true); })),
          setFont(font(QStringLiteral("Arial"), 8.25, [](QFont& f) { f.setUnderline(true); })),
          type(1, QStringLiteral("x")),
          setFont(font(QStringLiteral("Arial"), 10, [](QFont& f) { f.setStrikeOut(true); })),
          setFont(font(QStringLiteral("DejaVu Sans"), 9, [](QFont& f) { f.setBold(true); })),
          [](ButtonDesign& design) { design.color = QColor(250, 250, 40); },
          setFont(ButtonDesign::defaultCaptionFont())}},
        {"text that lays out unusually",
         {setLineCount(3), setText(0, QStringLiteral("  lead and trail  ")),
          setText(1, QStringLiteral("a\tb")), setText(2, QStringLiteral("Save \u05e9\u05de\u05d5\u05e8 now")),
          setText(0, QStringLiteral("\u062d\u0641\u0638 Save")),
          setText(1, QStringLiteral("Cafe\u0301 A\u030a")), setAlignment(Alignment::Right),
          setText(2, QStringLiteral("far too wide to fit on the button, so it starts left of it")),
          setAlignment(Alignment::Center), setText(2, QStringLiteral("fi ffl AV To Wa"))}},
        {"background changes",
         {setLineCount(3), [](ButtonDesign& design) { design.background = background(Qt::darkGreen, false); },
          type(0, QStringLiteral("a")),
          [](ButtonDesign& design) {
              design.background = background(Qt::gray, true).convertToFormat(QImage::Format_Indexed8);
          },
          recolorInPlace, type(1, QStringLiteral("b")),
          [](ButtonDesign& design) { design.background = background(Qt::blue, true); }}},
        {"lines whose glyphs reach into each other's rows",
         concat({{setLineCount(3), setFont(font(QStringLiteral("Liberation Serif"), 13)),
                  setText(0, QStringLiteral("gjpqy")), setText(1, QStringLiteral("x")),
                  setText(2, QStringLiteral("\u00c5\u00c9\u00d1"))},
                 typing(1, QStringLiteral("\u00c5gy")),
                 {setText(1, QStringLiteral("-")), setText(1, QStringLiteral("\u00c5\u0301\u0323")),
                  setText(1, QString()), setText(0, QStringLiteral(" ")), setText(2, QStringLiteral("_")),
                  setAlignment(Alignment::Left), type(2, QStringLiteral("g"))}})},
        {"glyphs too large for the glyph cache",
         {setFont(font(QStringLiteral("Arial"), 40)), type(0, QStringLiteral("g")),
          setFont(font(QStringLiteral("Arial"), 20)), type(0, QStringLiteral("h"))}},
    };
}

ButtonDesign startDesign()
{
    ButtonDesign design;
    design.background = background(QColor(40, 120, 200), true);
    return design;
}

// Byte for byte, metadata that travels with the image included.
bool sameBytes(const QImage& actual, const QImage& expected)
{
    return actual.format() == expected.format() && actual.size() == expected.size() &&
           actual.bytesPerLine() == expected.bytesPerLine() &&
           actual.devicePixelRatio() == expected.devicePixelRatio() &&
           actual.dotsPerMeterX() == expected.dotsPerMeterX() &&
           actual.dotsPerMeterY() == expected.dotsPerMeterY() &&
           std::equal(actual.constBits(), actual.constBits() + actual.sizeInBytes(), expected.constBits());
}

bool drawsSomething(const ButtonDesign& design)
{
    for (int line = 0; line < std::clamp(design.lineCount, 1, ButtonDesign::maxLines); ++line) {
        if (!design.lines.at(line).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

class tst_ButtonRenderer : public QObject
{
    Q_OBJECT
private slots:
    void sameAsRenderButtonAfterEveryEdit_data();
    void sameAsRenderButtonAfterEveryEdit();
    void scaleChangesWithinOneSession();
    void secondDrawingUsedAtScale2();
    void keystrokeReshapesOnlyItsLine();
    void callerDrawingOnItsButtonChangesNoLaterOne();
    void nothingForNoBackground();
    void renderButtonFromManyThreads();
};

void tst_ButtonRenderer::sameAsRenderButtonAfterEveryEdit_data()
{
    QTest::addColumn<int>("session");
    QTest::addColumn<qreal>("scale");
    // Whether the caller keeps every button it was given: the renderer then
    // must not draw on any of them, while a button let go of is drawn on.
    QTest::addColumn<bool>("keepsButtons");
    const std::vector<Session> all = sessions();
    for (std::size_t index = 0; index < all.size(); ++index) {
        for (const qreal scale : {1.0, 2.0}) {
            for (const bool keeps : {false, true}) {
                QTest::addRow("%s, scale %g%s", all.at(index).name, scale, keeps ? ", buttons kept" : "")
                    << static_cast<int>(index) << scale << keeps;
            }
        }
    }
}

void tst_ButtonRenderer::sameAsRenderButtonAfterEveryEdit()
{
    QFETCH(int, session);
    QFETCH(qreal, scale);
    QFETCH(bool, keepsButtons);
    ButtonDesign design = startDesign();
    render::ButtonRenderer renderer;
    const std::vector<Edit> edits = sessions().at(session).edits;
    std::vector<std::pair<QImage, QImage>> kept; // expected, given
    for (std::size_t step = 0; step <= edits.size(); ++step) {
        if (step > 0) {
            edits.at(step - 1)(design);
        }
        const QImage expected = render::renderButton(design, scale);
        const QImage actual = renderer.render(design, scale);
        QVERIFY2(sameBytes(actual, expected), qPrintable(QStringLiteral("after edit %1").arg(step)));
        if (keepsButtons) {
            kept.emplace_back(expected, actual);
        }
        if (drawsSomething(design)) {
            // Equal because both drew the caption, not because neither did.
            ButtonDesign bare = design;
            bare.lines = {};
            QVERIFY(expected != render::renderButton(bare, scale));
        }
    }
    for (std::size_t step = 0; step < kept.size(); ++step) {
        QVERIFY2(
            sameBytes(kept.at(step).second, kept.at(step).first),
            qPrintable(QStringLiteral("the button of edit %1, kept while later edits were drawn").arg(step)));
    }
}

void tst_ButtonRenderer::scaleChangesWithinOneSession()
{
    ButtonDesign design = startDesign();
    design.lineCount = 2;
    render::ButtonRenderer renderer;
    for (const qreal scale : {1.0, 2.0, 1.5, 1.0, 2.0}) {
        design.lines[1] += QLatin1Char('+');
        QVERIFY2(sameBytes(renderer.render(design, scale), render::renderButton(design, scale)),
                 qPrintable(QStringLiteral("scale %1").arg(scale)));
    }
}

void tst_ButtonRenderer::secondDrawingUsedAtScale2()
{
    ButtonDesign design = startDesign();
    design.background2x = background(Qt::darkRed, true).scaled(584, 124);
    render::ButtonRenderer renderer;
    const QImage first = renderer.render(design, 2.0);
    QVERIFY(sameBytes(first, render::renderButton(design, 2.0)));
    QCOMPARE(first.pixelColor(292, 2), design.background2x.pixelColor(292, 2));

    // A new 2x drawing is a new background, though the 1x one is the same.
    design.background2x = background(Qt::darkYellow, true).scaled(584, 124);
    const QImage second = renderer.render(design, 2.0);
    QVERIFY(sameBytes(second, render::renderButton(design, 2.0)));
    QCOMPARE(second.pixelColor(292, 2), design.background2x.pixelColor(292, 2));
}

void tst_ButtonRenderer::keystrokeReshapesOnlyItsLine()
{
    ButtonDesign design = startDesign();
    design.lineCount = 3;
    render::ButtonRenderer renderer;
    renderer.render(design);
    QCOMPARE(renderer.linesShaped(), 3);

    struct Step
    {
        const char* what;
        Edit edit;
        int reshaped;
    };
    const std::vector<Step> steps{
        {"a keystroke in line 2", type(1, QStringLiteral("x")), 1},
        {"a redraw with nothing changed", [](ButtonDesign&) {}, 0},
        {"alignment", setAlignment(Alignment::Right), 0},
        {"colour", [](ButtonDesign& d) { d.color = Qt::white; }, 0},
        {"background", [](ButtonDesign& d) { d.background = background(Qt::red, false); }, 0},
        {"one line and back to three", [](ButtonDesign& d) { d.lineCount = 1; }, 0},
        {"back to three lines", setLineCount(3), 0},
        {"the font", setFont(font(QStringLiteral("Arial"), 12)), 3},
        {"the same font again", setFont(font(QStringLiteral("Arial"), 12)), 0},
        {"lines 1 and 3 at once",
         [](ButtonDesign& d) {
             d.lines[0] = QStringLiteral("one");
             d.lines[2] = QStringLiteral("three");
         },
         2},
    };
    for (const Step& step : steps) {
        const int before = renderer.linesShaped();
        step.edit(design);
        QVERIFY(sameBytes(renderer.render(design), render::renderButton(design)));
        QVERIFY2(renderer.linesShaped() - before == step.reshaped, step.what);
    }
}

void tst_ButtonRenderer::callerDrawingOnItsButtonChangesNoLaterOne()
{
    ButtonDesign design = startDesign();
    design.lineCount = 2;
    render::ButtonRenderer renderer;
    QImage given = renderer.render(design);
    given.fill(Qt::magenta);
    QVERIFY(sameBytes(renderer.render(design), render::renderButton(design)));
    given = renderer.render(design);
    QPainter(&given).fillRect(QRect(0, 0, 292, 62), Qt::green);
    design.lines[1] += QLatin1Char('!');
    QVERIFY(sameBytes(renderer.render(design), render::renderButton(design)));
}

void tst_ButtonRenderer::nothingForNoBackground()
{
    ButtonDesign design;
    render::ButtonRenderer renderer;
    QVERIFY(renderer.render(design).isNull());
    design.background = background(Qt::blue, true);
    QVERIFY(renderer.render(design, 0.0).isNull());
    QVERIFY(renderer.render(design, -1.0).isNull());
    QVERIFY(!renderer.render(design).isNull());
}

void tst_ButtonRenderer::renderButtonFromManyThreads()
{
    ButtonDesign design = startDesign();
    design.lineCount = 3;
    design.lines = {QStringLiteral("Download"), QStringLiteral("the latest"), QStringLiteral("release")};
    const QImage expected = render::renderButton(design, 2.0);

    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int& count : mismatches) {
        threads.emplace_back([&design, &expected, &count] {
            for (int round = 0; round < 25; ++round) {
                count += sameBytes(render::renderButton(design, 2.0), expected) ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    QCOMPARE(mismatches, std::vector<int>(4, 0));
}

QTEST_MAIN(tst_ButtonRenderer)
#include "tst_ButtonRenderer.moc"
