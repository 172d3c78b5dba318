// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The button as SVG: a file that stands alone, holds what the design holds
// (caption text where the layout puts it, or its outlines; pictures once, at
// their own resolution), and refuses what it cannot hold.

#include "library/IconTheme.h"
#include "render/CaptionLayout.h"
#include "render/StyleFit.h"
#include "styles/StylePainter.h"
#include "vector/ButtonSvg.h"
#include "vector/SvgCanvas.h"

#include <QConicalGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>
#include <thread>
#include <vector>

using render::ButtonDesign;
using render::ButtonState;

namespace {

ButtonDesign styled(const char* set, const char* name, const QString& caption = QStringLiteral("Home"))
{
    ButtonDesign design;
    design.style =
        render::LibraryStyle::own(*styles::findStyle(QString::fromUtf8(set), QString::fromUtf8(name)));
    design.lines.at(0) = caption;
    return render::fittedDesign(design);
}

QByteArray svgOf(const ButtonDesign& design, ButtonState state = ButtonState::Normal,
                 vector::CaptionForm form = vector::CaptionForm::Text)
{
    auto written = vector::buttonSvg(design, state, {form});
    if (const auto* refused = std::get_if<vector::SvgRefusal>(&written)) {
        qWarning() << refused->reason;
        return {};
    }
    return std::get<QByteArray>(written);
}

// One element of a parsed file: its name, attributes and text.
struct Element
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    QString attribute(const char* key) const { return attributes.value(QLatin1String(key)).toString(); }
};

// Every element in document order, or an empty list if the file is not
// well-formed XML.
QList<Element> parsed(const QByteArray& svg)
{
    QList<Element> elements;
    QXmlStreamReader reader(svg);
    QList<qsizetype> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.append(elements.size());
            elements.append({reader.name().toString(), reader.attributes(), {}});
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters() && !open.isEmpty()) {
            elements[open.last()].text += reader.text();
        }
    }
    if (reader.hasError()) {
        qWarning() << reader.errorString();
        return {};
    }
    return elements;
}

QList<Element> named(const QList<Element>& elements, const char* name)
{
    QList<Element> found;
    for (const Element& element : elements) {
        if (element.name == QLatin1String(name)) {
            found.append(element);
        }
    }
    return found;
}

// An element's transform attribute, of the matrix form the canvas writes
// (the identity where it has none).
QTransform transformOf(const Element& element)
{
    static const QRegularExpression form(QStringLiteral("(matrix|translate)\\(([^)]*)\\)"));
    const QRegularExpressionMatch found = form.match(element.attribute("transform"));
    if (!found.hasMatch()) {
        return {};
    }
    const QStringList v =
        found.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (found.captured(1) == QLatin1String("translate") && v.size() == 2) {
        return QTransform::fromTranslate(v[0].toDouble(), v[1].toDouble());
    }
    if (v.size() != 6) {
        return {};
    }
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                      v[5].toDouble());
}

QList<QImage> embeddedPictures(const QByteArray& svg)
{
    QList<QImage> pictures;
    static const QRegularExpression data(QStringLiteral("data:image/png;base64,([A-Za-z0-9+/=]+)"));
    auto matches = data.globalMatch(QString::fromLatin1(svg));
    while (matches.hasNext()) {
        pictures.append(
            QImage::fromData(QByteArray::fromBase64(matches.next().captured(1).toLatin1()), "PNG"));
    }
    return pictures;
}

} // namespace

class tst_ButtonSvg : public QObject
{
    Q_OBJECT

private slots:
    // Every style in every state parses, is sized as the button, carries
    // the caption as its title and refers to nothing outside itself.
    void everyStyleAndStateStandsAlone()
    {
        for (const styles::StyleSpec& entry : styles::styleTable()) {
            ButtonDesign design;
            design.style = render::LibraryStyle::own(entry);
            design.lines.at(0) = QStringLiteral("Say \"Hi\" & <go>");
            design = render::fittedDesign(design);
            for (const ButtonState state : render::buttonStates()) {
                const QByteArray svg = svgOf(design, state);
                const QString where = QStringLiteral("%1/%2 %3")
                                          .arg(QLatin1String(entry.set), QLatin1String(entry.name),
                                               render::buttonStateName(state));
                const QList<Element> elements = parsed(svg);
                QVERIFY2(!elements.isEmpty(), qPrintable(where));
                QCOMPARE(elements.first().name, QStringLiteral("svg"));
                QCOMPARE(elements.first().attribute("width").toInt(), design.background.width());
                QCOMPARE(elements.first().attribute("height").toInt(), design.background.height());
                QCOMPARE(named(elements, "title").value(0).text, QStringLiteral("Say \"Hi\" & <go>"));
                for (const Element& element : elements) {
                    for (const QXmlStreamAttribute& attribute : element.attributes) {
                        if (attribute.name() == QLatin1String("href")) {
                            QVERIFY2(attribute.value().startsWith(QLatin1String("data:image/png;base64,")),
                                     qPrintable(where));
                        }
                    }
                }
                QVERIFY2(!svg.contains("url(http") && !svg.contains("@import"), qPrintable(where));
            }
        }
    }

    // Each line as text where the layout sets it, in the design's font.
    void textStandsWhereTheLayoutPutsIt()
    {
        ButtonDesign design = styled("Flat Modern", "Ocean");
        design.lineCount = 2;
        design.lines = {QStringLiteral("Our"), QStringLiteral("Shop"), QString()};
        design.font.setItalic(true);
        design = render::fittedDesign(design);
        render::CaptionLayout layout;
        const auto placed = layout.place(design, 1.0);

        const QList<Element> elements = parsed(svgOf(design));
        const QList<Element> texts = named(elements, "text");
        QCOMPARE(texts.size(), 2);
        for (int line = 0; line < 2; ++line) {
            const QStringList xs = texts.at(line).attribute("x").split(QLatin1Char(' '));
            QCOMPARE(texts.at(line).text, design.lines.at(line));
            QCOMPARE(xs.size(), design.lines.at(line).size());
            QVERIFY(qAbs(xs.first().toDouble() - placed.at(line).origin.x()) < 0.001);
            QVERIFY(qAbs(texts.at(line).attribute("y").toDouble() - placed.at(line).origin.y()) < 0.001);
            // Letters left to right, as wide as the layout's line.
            QVERIFY(xs.last().toDouble() > xs.first().toDouble());
            QVERIFY(xs.last().toDouble() < placed.at(line).origin.x() + placed.at(line).shaped->width);
        }
        const Element group = named(elements, "g").last();
        QVERIFY(group.attribute("font-family").startsWith(QStringLiteral("'Arial'")));
        QCOMPARE(group.attribute("font-size"), QStringLiteral("11")); // 8.25 pt at 96 DPI
        QCOMPARE(group.attribute("font-weight"), QStringLiteral("700"));
        QCOMPARE(group.attribute("font-style"), QStringLiteral("italic"));
        QCOMPARE(group.attribute("fill"), QStringLiteral("#000000"));
    }

    // Outlines instead of text: no text element, one path a line, and the
    // same caption in the title.
    void outlinesReplaceText()
    {
        const ButtonDesign design = styled("Flat Modern", "Ocean", QStringLiteral("Contact"));
        const QList<Element> elements =
            parsed(svgOf(design, ButtonState::Normal, vector::CaptionForm::Outlines));
        QVERIFY(named(elements, "text").isEmpty());
        const Element group = named(elements, "g").last();
        QVERIFY(group.attribute("font-family").isEmpty());
        QCOMPARE(named(elements, "title").value(0).text, QStringLiteral("Contact"));
        const QString d = named(elements, "path").last().attribute("d");
        QVERIFY(d.count(QLatin1Char('m'), Qt::CaseInsensitive) >= 7); // a contour or more per letter
    }

    // Outlines do not depend on what was drawn before: glyphs drawn in the
    // caption's typeface at quarter-pixel offsets, in a size of their own
    // (nothing of it cached), leave the outlines as they were. A caption
    // drawn as glyph runs and one drawn as text (underlined).
    void outlinesDoNotDependOnWhatWasDrawnBefore_data()
    {
        QTest::addColumn<bool>("underlined");
        QTest::newRow("glyph runs") << false;
        QTest::newRow("text") << true;
    }

    void outlinesDoNotDependOnWhatWasDrawnBefore()
    {
        QFETCH(const bool, underlined);
        ButtonDesign design = styled("Flat Modern", "Ocean", QStringLiteral("Hello World 17"));
        design.font.setUnderline(underlined);
        const QByteArray before = svgOf(design, ButtonState::Normal, vector::CaptionForm::Outlines);
        QVERIFY(!before.isEmpty());
        QImage canvas(200, 60, QImage::Format_ARGB32_Premultiplied);
        for (const qreal offset : {0.25, 0.5, 0.75}) {
            QFont drawn = design.font;
            drawn.setUnderline(false);
            drawn.setPixelSize(underlined ? 41 : 37);
            QPainter painter(&canvas);
            painter.setFont(drawn);
            painter.drawText(QPointF(10 + offset, 45), QStringLiteral("Hello World 17"));
            painter.end();
            QCOMPARE(svgOf(design, ButtonState::Normal, vector::CaptionForm::Outlines), before);
        }
    }

    // A state moves, greys and fades the caption as the pictures do.
    void statesChangeTheCaptionAsThePicturesDo()
    {
        ButtonDesign design = styled("Flat Modern", "Ocean");
        design.color = QColor(200, 30, 30);
        const auto groupOf = [&](ButtonState state) {
            return named(parsed(svgOf(design, state)), "g").last();
        };
        QVERIFY(groupOf(ButtonState::Normal).attribute("transform").isEmpty());
        QCOMPARE(groupOf(ButtonState::Pressed).attribute("transform"), QStringLiteral("translate(1 1)"));
        const Element disabled = groupOf(ButtonState::Disabled);
        QCOMPARE(disabled.attribute("opacity"), QStringLiteral("0.5"));
        const QColor grey(disabled.attribute("fill"));
        QCOMPARE(grey.red(), grey.green());
        QCOMPARE(grey.green(), grey.blue());
        // The body is drawn by the style's painter in each state: they differ.
        QVERIFY(svgOf(design, ButtonState::Hover) != svgOf(design, ButtonState::Normal));
    }

    // Grain and textures go in once, as PNG at twice the button's size.
    void surfacesAreEmbeddedOnceAtTwiceTheSize()
    {
        const struct
        {
            const char* set;
            const char* name;
        } cases[] = {{"Quorvelle Texture Styles", "Oak"}, {"Brushed Metal", "Steel"}};
        for (const auto& c : cases) {
            const ButtonDesign design = styled(c.set, c.name);
            const QByteArray svg = svgOf(design);
            const QList<QImage> pictures = embeddedPictures(svg);
            QCOMPARE(pictures.size(), 1);
            QCOMPARE(pictures.first().size(), design.background.size() * 2);
            QCOMPARE(named(parsed(svg), "pattern").size(), 1);
        }
    }

    // What goes in is the surface itself, pixel for pixel, for every style
    // with one in every state and in a tint, all written through one run's
    // shared pictures: a surface kept for one drawing never stands in for
    // another.
    void embeddedSurfacesAreTheDrawingsOwnPixels()
    {
        const vector::SvgOptions oneRun;
        for (const styles::StyleSpec& entry : styles::styleTable()) {
            if (!styles::hasSurface(entry)) {
                continue;
            }
            for (const std::optional<QColor> tint :
                 {std::optional<QColor>(), std::optional(QColor(40, 160, 90))}) {
                ButtonDesign design;
                design.style = render::LibraryStyle::own(entry);
                if (tint) {
                    design.style->tint = *tint;
                }
                design.lines.at(0) = QStringLiteral("Home");
                design = render::fittedDesign(design);
                for (const ButtonState state : render::buttonStates()) {
                    const QString where = QStringLiteral("%1/%2 %3")
                                              .arg(QLatin1String(entry.set), QLatin1String(entry.name),
                                                   render::buttonStateName(state));
                    auto written = vector::buttonSvg(design, state, oneRun);
                    QVERIFY2(std::holds_alternative<QByteArray>(written), qPrintable(where));
                    const QList<QImage> pictures = embeddedPictures(std::get<QByteArray>(written));
                    QCOMPARE(pictures.size(), 1);
                    const QImage drawn = styles::styleSurface(
                        entry, {design.background.size(), design.style->tint, 2, render::styleStateOf(state),
                                render::isLightCaption(design)});
                    QVERIFY2(pictures.first().convertToFormat(QImage::Format_RGB32) == drawn,
                             qPrintable(where));
                }
            }
        }
    }

    // Files written by several threads sharing one run's pictures are byte
    // for byte those written one at a time, each with pictures of its own.
    void sharedPicturesChangeNoFile()
    {
        QList<ButtonDesign> designs;
        for (const auto& [set, name] : {std::pair{"Quorvelle Texture Styles", "Oak"},
                                        {"Quorvelle Texture Styles", "Granite"},
                                        {"Brushed Metal", "Steel"},
                                        {"Flat Modern", "Ocean"}}) {
            designs.append(styled(set, name));
        }
        // Another font: its own attributes, not the first one's.
        ButtonDesign italic = styled("Flat Modern", "Ocean");
        italic.font.setItalic(true);
        italic.font.setFamily(QStringLiteral("DejaVu Serif"));
        designs.append(render::fittedDesign(italic));
        // With an icon, drawn after the background with the painter as the
        // background left it.
        QImage iconPicture(16, 16, QImage::Format_ARGB32);
        iconPicture.fill(QColor(20, 20, 200));
        render::CaptionIcon rasterIcon;
        rasterIcon.picture = iconPicture;
        for (const auto& [set, name] : {std::pair{"Flat Modern", "Ocean"}, {"Classic Bevel", "Blue"}}) {
            ButtonDesign design = styled(set, name);
            design.icon = library::IconTheme().icon(QStringLiteral("document-save"));
            QVERIFY(design.icon);
            designs.append(render::fittedDesign(design));
            design.icon = rasterIcon;
            designs.append(render::fittedDesign(design));
        }
        QImage picture(30, 12, QImage::Format_ARGB32);
        picture.fill(QColor(200, 40, 40, 120));
        ButtonDesign onPicture;
        onPicture.background = picture;
        onPicture.lines.at(0) = QStringLiteral("Go");
        designs.append(onPicture);

        QList<QByteArray> alone;
        for (const ButtonDesign& design : designs) {
            for (const ButtonState state : render::buttonStates()) {
                alone.append(svgOf(design, state));
            }
        }
        const vector::SvgOptions oneRun;
        constexpr int threads = 4;
        std::vector<QList<QByteArray>> written(threads);
        {
            std::vector<std::jthread> workers;
            for (int t = 0; t < threads; ++t) {
                workers.emplace_back([&, t] {
                    for (int round = 0; round < 3; ++round) {
                        written[std::size_t(t)].clear();
                        for (const ButtonDesign& design : designs) {
                            for (const ButtonState state : render::buttonStates()) {
                                const auto svg = vector::buttonSvg(design, state, oneRun);
                                written[std::size_t(t)].append(std::get<QByteArray>(svg));
                            }
                        }
                    }
                });
            }
        }
        for (const QList<QByteArray>& files : written) {
            QCOMPARE(files.size(), alone.size());
            for (qsizetype i = 0; i < files.size(); ++i) {
                QVERIFY2(files.at(i) == alone.at(i), qPrintable(QString::number(i)));
            }
        }
        // A picture's alpha comes back as it went in (its normal state's file).
        const QByteArray normal = alone.at((designs.size() - 1) * render::buttonStates().size());
        const QImage back = embeddedPictures(normal).value(0).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(back, picture);
    }

    // A picture background at its own size, or its 2x drawing where there
    // is one, placed over the button's own pixels.
    void pictureBackgroundsKeepTheirResolution()
    {
        QImage own(60, 20, QImage::Format_RGB32);
        own.fill(QColor(10, 120, 200));
        ButtonDesign design;
        design.background = own;
        design.lines.at(0) = QStringLiteral("Go");
        QCOMPARE(embeddedPictures(svgOf(design)).value(0).size(), QSize(60, 20));
        QImage twice(120, 40, QImage::Format_RGB32);
        twice.fill(QColor(10, 120, 200));
        design.background2x = twice;
        const QByteArray svg = svgOf(design, ButtonState::Hover);
        const QList<QImage> pictures = embeddedPictures(svg);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().size(), QSize(120, 40));
        // Shaded for the state, as the bitmap is.
        QVERIFY(qRed(pictures.first().pixel(5, 5)) > 10);
        const Element image = named(parsed(svg), "image").value(0);
        QCOMPARE(image.attribute("width"), QStringLiteral("60"));
        QCOMPARE(image.attribute("height"), QStringLiteral("20"));
    }

    // A metafile's drawing goes in as shapes where it comes out sound: on
    // its frame, over the white ground, clipped to the picture. One that
    // does not parse, lands off the picture, or uses what the file cannot
    // hold (a dashed line) leaves the picture's pixels to go in instead.
    void metafileDrawingsGoInWhereSound_data()
    {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<bool>("asShapes");
        const QByteArray square = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                  "<rect x=\"2\" y=\"2\" width=\"6\" height=\"6\" fill=\"#c04020\"/></svg>";
        QTest::newRow("sound") << square << QRectF(10, 0, 20, 20) << true;
        QTest::newRow("does not parse") << QByteArray("<svg><rect") << QRectF(0, 0, 60, 20) << false;
        QTest::newRow("off the picture") << square << QRectF(100, 0, 20, 20) << false;
        QTest::newRow("a dashed line")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><line x1=\"0\" "
                          "y1=\"5\" x2=\"10\" y2=\"5\" stroke=\"black\" stroke-dasharray=\"2 2\"/></svg>")
            << QRectF(0, 0, 60, 20) << false;
    }

    void metafileDrawingsGoInWhereSound()
    {
        QFETCH(QByteArray, drawing);
        QFETCH(QRectF, frame);
        QFETCH(bool, asShapes);
        QImage pixels(60, 20, QImage::Format_RGB32);
        pixels.fill(Qt::white);
        ButtonDesign design;
        design.background = pixels;
        design.backgroundDrawing = render::VectorDrawing::of(drawing, frame);
        design.lines.at(0) = QString();
        const QByteArray svg = svgOf(design);
        QVERIFY(!svg.isEmpty());
        const QList<Element> elements = parsed(svg);
        QCOMPARE(named(elements, "image").size(), asShapes ? 0 : 1);
        if (asShapes) {
            // The ground, then the square at 4,4 of the viewBox's 10 scaled
            // onto the frame: 14,4 12 x 12, under the picture's clip.
            const QList<Element> rects = named(elements, "rect");
            QCOMPARE(rects.size(), 2);
            QCOMPARE(rects.at(0).attribute("fill"), QStringLiteral("#ffffff"));
            QCOMPARE(rects.at(1).attribute("fill"), QStringLiteral("#c04020"));
            QVERIFY(!rects.at(1).attribute("clip-path").isEmpty());
            const QTransform placed = QTransform::fromTranslate(10, 0).scale(2, 2);
            const QRectF square(rects.at(1).attribute("x").toDouble(), rects.at(1).attribute("y").toDouble(),
                                rects.at(1).attribute("width").toDouble(),
                                rects.at(1).attribute("height").toDouble());
            QCOMPARE(transformOf(rects.at(1)).mapRect(square), placed.mapRect(QRectF(2, 2, 6, 6)));
        }
    }

    // An icon goes in where the layout puts it as its own paths, no
    // picture; a symbolic one with every shape in the caption's colour.
    void theIconGoesIn()
    {
        ButtonDesign design = styled("Flat Modern", "Midnight", QStringLiteral("Save"));
        const QByteArray without = svgOf(design);
        const qsizetype pathsWithout = named(parsed(without), "path").size();
        const qsizetype picturesWithout = embeddedPictures(without).size();
        design.icon = library::IconTheme().icon(QStringLiteral("document-save"));
        QVERIFY(design.icon);
        const QByteArray withIcon = svgOf(design);
        QVERIFY(named(parsed(withIcon), "path").size() > pathsWithout);
        QCOMPARE(embeddedPictures(withIcon).size(), picturesWithout);

        design.icon = library::IconTheme().icon(QStringLiteral("document-save-symbolic"));
        QVERIFY(design.icon && design.icon->symbolic);
        design.color = QColor(255, 0, 0);
        const QByteArray symbolic = svgOf(design);
        QCOMPARE(embeddedPictures(symbolic).size(), picturesWithout);
        const QList<Element> paths = named(parsed(symbolic), "path");
        QVERIFY(paths.size() > pathsWithout);
        int filled = 0;
        for (qsizetype i = pathsWithout; i < paths.size(); ++i) {
            const QString fill = paths[i].attribute("fill");
            QVERIFY2(fill == QLatin1String("#ff0000") || fill == QLatin1String("none"), qPrintable(fill));
            filled += fill == QLatin1String("#ff0000") ? 1 : 0;
            const QString stroke = paths[i].attribute("stroke");
            QVERIFY2(stroke.isEmpty() || stroke == QLatin1String("#ff0000"), qPrintable(stroke));
        }
        QVERIFY(filled > 0);
    }

    // Inked, a drawing keeps its shapes and each colour's alpha: flat
    // fills, strokes and a gradient's stops all in the ink's colour.
    void inkRecoloursKeepingAlpha()
    {
        vector::SvgDocument document(QSize(20, 20));
        {
            vector::SvgCanvas canvas(document);
            QPainter painter(&canvas);
            canvas.setInk(QColor(0, 0, 255, 128));
            painter.setPen(QPen(QColor(0, 255, 0, 255), 2));
            painter.setBrush(QColor(10, 20, 30, 64));
            painter.drawRect(QRectF(1, 1, 5, 5));
            QLinearGradient gradient(0, 0, 10, 0);
            gradient.setColorAt(0, QColor(255, 255, 0, 255));
            gradient.setColorAt(1, QColor(255, 255, 0, 0));
            painter.fillRect(QRectF(0, 10, 10, 5), gradient);
            canvas.setInk(std::nullopt);
            painter.fillRect(QRectF(12, 12, 2, 2), QColor(0, 255, 0));
        }
        const QList<Element> elements = parsed(document.finished({}, {}));
        const QList<Element> rects = named(elements, "rect");
        QCOMPARE(rects.size(), 3);
        QCOMPARE(rects[0].attribute("fill"), QStringLiteral("#0000ff"));
        // 64/255 of 128/255.
        QCOMPARE(rects[0].attribute("fill-opacity"), QStringLiteral("0.126"));
        QCOMPARE(rects[0].attribute("stroke"), QStringLiteral("#0000ff"));
        QCOMPARE(rects[0].attribute("stroke-opacity"), QStringLiteral("0.502"));
        const QList<Element> stops = named(elements, "stop");
        QCOMPARE(stops.size(), 2);
        QCOMPARE(stops[0].attribute("stop-color"), QStringLiteral("#0000ff"));
        QCOMPARE(stops[0].attribute("stop-opacity"), QStringLiteral("0.502"));
        QCOMPARE(stops[1].attribute("stop-color"), QStringLiteral("#0000ff"));
        QCOMPARE(stops[1].attribute("stop-opacity"), QStringLiteral("0"));
        // Unset, colours are their own again.
        QCOMPARE(rects[2].attribute("fill"), QStringLiteral("#00ff00"));
    }

    // A flat style with one line is small enough to inline in a page.
    void aFlatOneLineButtonIsSmall()
    {
        for (const auto form : {vector::CaptionForm::Text, vector::CaptionForm::Outlines}) {
            const QByteArray svg = svgOf(styled("Flat Modern", "Midnight", QStringLiteral("Products")),
                                         ButtonState::Normal, form);
            QVERIFY2(svg.size() <= 4096, qPrintable(QString::number(svg.size())));
        }
    }

    // What SVG has no faithful form for is refused, not written wrong.
    void whatSvgCannotHoldIsRefused()
    {
        const auto refusalFor = [](const std::function<void(QPainter&)>& draw) {
            vector::SvgDocument document(QSize(20, 20));
            {
                vector::SvgCanvas canvas(document);
                QPainter painter(&canvas);
                draw(painter);
            }
            return document.refusal();
        };
        QVERIFY(refusalFor([](QPainter& p) { p.fillRect(QRect(0, 0, 5, 5), Qt::red); }).isEmpty());
        QVERIFY(!refusalFor([](QPainter& p) {
                     p.setPen(QPen(Qt::black, 1, Qt::DashLine));
                     p.drawLine(0, 0, 10, 10);
                 }).isEmpty());
        QVERIFY(!refusalFor([](QPainter& p) {
                     p.fillRect(QRect(0, 0, 5, 5), QConicalGradient(2, 2, 0));
                 }).isEmpty());
        QVERIFY(!refusalFor([](QPainter& p) {
                     p.setCompositionMode(QPainter::CompositionMode_Multiply);
                     p.fillRect(QRect(0, 0, 5, 5), Qt::red);
                 }).isEmpty());
        QVERIFY(!refusalFor([](QPainter& p) { p.fillRect(QRect(0, 0, 5, 5), Qt::Dense4Pattern); }).isEmpty());
    }
};

QTEST_MAIN(tst_ButtonSvg)
#include "tst_ButtonSvg.moc"
