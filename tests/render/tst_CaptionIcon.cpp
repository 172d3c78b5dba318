// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// An icon beside the caption: placed with it as one block, drawn from its
// vector at every scale, a symbolic one in the caption's colour, counted by
// "grow" and by the contrast check.

#include "library/IconTheme.h"
#include "render/ButtonState.h"
#include "render/CaptionContrast.h"
#include "render/IconGeometry.h"
#include "render/StyleFit.h"
#include "render/TextDevice.h"
#include "render/renderButton.h"
#include "styles/StyleTable.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using render::Alignment;
using render::ButtonDesign;
using render::CaptionIcon;
using render::IconPosition;

Q_DECLARE_METATYPE(render::Alignment)
Q_DECLARE_METATYPE(render::IconPosition)

namespace {

const QColor iconBlue(0, 0, 255);

// A square of one colour no caption here has.
CaptionIcon blueSquare(int size = 0)
{
    CaptionIcon icon;
    icon.source = QStringLiteral("blue.png");
    icon.picture = QImage(32, 32, QImage::Format_RGB32);
    icon.picture.fill(iconBlue);
    icon.size = size;
    return icon;
}

ButtonDesign onWhite(const QSize& size = QSize(240, 90))
{
    ButtonDesign design;
    design.background = QImage(size, QImage::Format_RGB32);
    design.background.fill(Qt::white);
    return design;
}

// The bounding box of the pixels that pass the test.
QRect boxOf(const QImage& image, const std::function<bool(QRgb)>& test)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (test(row[x])) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

bool isIcon(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

bool isCaption(QRgb pixel)
{
    return qBlue(pixel) < 128 && qRed(pixel) < 128 && qGreen(pixel) < 128;
}

library::IconTheme& theme()
{
    static library::IconTheme installed;
    return installed;
}

} // namespace

class tst_CaptionIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!theme().folder().isEmpty(), "the icon theme breeze is not installed"); }

    void placedWithTheCaption_data()
    {
        QTest::addColumn<Alignment>("alignment");
        QTest::addColumn<IconPosition>("position");
        for (const auto& [alignment, word] :
             {std::pair{Alignment::Left, "left"}, std::pair{Alignment::Center, "center"},
              std::pair{Alignment::Right, "right"}}) {
            for (const auto& [position, where] :
                 {std::pair{IconPosition::Before, "before"}, std::pair{IconPosition::After, "after"},
                  std::pair{IconPosition::Above, "above"}}) {
                QTest::addRow("%s, %s", word, where) << alignment << position;
            }
        }
    }

    // The icon stands on its side of the caption with room between, level
    // with it (or over its middle), and the two are aligned as one block:
    // against the margin, or centred on the button.
    void placedWithTheCaption()
    {
        QFETCH(Alignment, alignment);
        QFETCH(IconPosition, position);
        ButtonDesign design = onWhite();
        design.lines.at(0) = QStringLiteral("Save");
        design.alignment = alignment;
        design.icon = blueSquare();
        design.icon->position = position;
        const QImage button = render::renderButton(design).convertToFormat(QImage::Format_RGB32);
        const QRect icon = boxOf(button, isIcon);
        const QRect caption = boxOf(button, isCaption);
        QVERIFY(!icon.isEmpty());
        QVERIFY(!caption.isEmpty());
        const qreal lineHeight = render::textMetrics(design.font).height();
        QCOMPARE(icon.height(), qRound(lineHeight)); // follows the font
        switch (position) {
        case IconPosition::Before:
            QVERIFY2(icon.right() + 2 < caption.left(), "the icon stands before the caption, apart");
            break;
        case IconPosition::After:
            QVERIFY2(caption.right() + 2 < icon.left(), "the icon stands after the caption, apart");
            break;
        case IconPosition::Above:
            QVERIFY2(icon.bottom() + 2 < caption.top(), "the icon stands above the caption, apart");
            break;
        }
        const QRect block = icon | caption;
        if (position != IconPosition::Above) {
            QVERIFY(std::abs(icon.center().y() - caption.center().y()) <= 2);
        }
        // The glyphs' ink lies a pixel or two inside the line's advance.
        const int margin = qRound(render::sideMargin / 15.0);
        switch (alignment) {
        case Alignment::Left:
            QVERIFY(std::abs(block.left() - margin) <= 2);
            break;
        case Alignment::Right:
            QVERIFY(std::abs(button.width() - 1 - block.right() - margin) <= 2);
            break;
        case Alignment::Center:
            QVERIFY(std::abs(block.left() - (button.width() - 1 - block.right())) <= 2);
            break;
        }
        // The whole block is centred from top to bottom.
        QVERIFY(std::abs(block.top() - (button.height() - 1 - block.bottom())) <= 3);
    }

    // Pressed, the icon moves with the caption, a pixel down and right, and
    // is drawn once; disabled, it fades with it.
    void theIconInEveryState()
    {
        ButtonDesign design = onWhite();
        design.lines.at(0) = QStringLiteral("Save");
        design.icon = blueSquare(12);
        const auto iconBox = [&](render::ButtonState state) {
            return boxOf(
                render::renderButtonState(design, state).convertToFormat(QImage::Format_RGB32),
                [](QRgb pixel) { return qBlue(pixel) > 100 && qRed(pixel) < 60 && qGreen(pixel) < 60; });
        };
        const QRect normal = iconBox(render::ButtonState::Normal);
        QCOMPARE(normal.size(), QSize(12, 12));
        QCOMPARE(iconBox(render::ButtonState::Pressed), normal.translated(1, 1));
        QCOMPARE(iconBox(render::ButtonState::Hover), normal);
        const QImage disabled = render::renderButtonState(design, render::ButtonState::Disabled)
                                    .convertToFormat(QImage::Format_RGB32);
        QVERIFY(qBlue(disabled.pixel(normal.center())) < 255 || qRed(disabled.pixel(normal.center())) > 0);
    }

    void aGivenSizeIsKept()
    {
        ButtonDesign design = onWhite();
        design.icon = blueSquare(24);
        const QImage button = render::renderButton(design, 2.0).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(boxOf(button, isIcon).size(), QSize(48, 48));
    }

    void drawnFromTheVectorAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
        QTest::newRow("1.5x") << 1.5;
    }

    // On a see-through button the icon's pixels are its drawing at the
    // device size itself, not a smaller drawing enlarged.
    void drawnFromTheVectorAtEveryScale()
    {
        QFETCH(qreal, scale);
        const std::optional<CaptionIcon> icon = theme().icon(QStringLiteral("document-save"));
        QVERIFY(icon);
        ButtonDesign design;
        design.background = QImage(120, 40, QImage::Format_ARGB32_Premultiplied);
        design.background.fill(Qt::transparent);
        design.lines.at(0).clear();
        design.icon = *icon;
        design.icon->size = 16;
        const QImage button =
            render::renderButton(design, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRect drawn = boxOf(button, [](QRgb pixel) { return qAlpha(pixel) > 0; });
        const int pixels = qRound(16 * scale);
        const QImage own = render::drawnIcon(*design.icon, QSize(pixels, pixels), design.color);
        const QRect ownInk = boxOf(own, [](QRgb pixel) { return qAlpha(pixel) > 0; });
        QCOMPARE(drawn.size(), ownInk.size());
        QImage fromButton = button.copy(QRect(drawn.topLeft() - ownInk.topLeft(), own.size()));
        fromButton.setDevicePixelRatio(1.0);
        QCOMPARE(fromButton, own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (scale > 1) {
            const QImage small = render::drawnIcon(*design.icon, QSize(16, 16), design.color);
            const QImage enlarged = small.scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(enlarged != own, "the test tells an enlarged drawing from one at the size");
        }
    }

    // Each size gets the drawing the theme made for it.
    void theThemesDrawingForTheSize()
    {
        const std::optional<CaptionIcon> icon = theme().icon(QStringLiteral("document-save"));
        QVERIFY(icon);
        QVERIFY(icon->drawings.size() > 2);
        QCOMPARE(icon->drawingFor(16)->designedFor, 16);
        QCOMPARE(icon->drawingFor(17)->designedFor, 22);
        const auto largest =
            std::max_element(icon->drawings.cbegin(), icon->drawings.cend(),
                             [](const auto& a, const auto& b) { return a.designedFor < b.designedFor; });
        QCOMPARE(icon->drawingFor(4000)->designedFor, largest->designedFor);
        QVERIFY(!theme().icon(QStringLiteral("no-such-icon-anywhere")));
        QVERIFY(theme().names().contains(QStringLiteral("go-next")));
        QVERIFY(std::is_sorted(theme().names().cbegin(), theme().names().cend()));
    }

    // Every pixel a symbolic icon covers is the caption's colour; a full
    // colour one keeps its own.
    void symbolicIconsTakeTheCaptionColour()
    {
        const std::optional<CaptionIcon> symbolic = theme().icon(QStringLiteral("document-save-symbolic"));
        QVERIFY(symbolic && symbolic->symbolic);
        const QImage red =
            render::drawnIcon(*symbolic, QSize(48, 48), Qt::red).convertToFormat(QImage::Format_ARGB32);
        int covered = 0;
        for (int y = 0; y < red.height(); ++y) {
            for (int x = 0; x < red.width(); ++x) {
                const QRgb pixel = red.pixel(x, y);
                if (qAlpha(pixel) > 0) {
                    ++covered;
                    QCOMPARE(QColor(pixel).rgb() & 0xffffff, QColor(Qt::red).rgb() & 0xffffff);
                }
            }
        }
        QVERIFY(covered > 100);
        const std::optional<CaptionIcon> plain = theme().icon(QStringLiteral("document-save"));
        QVERIFY(plain && !plain->symbolic);
        const QImage own = render::drawnIcon(*plain, QSize(48, 48), Qt::red);
        QVERIFY(boxOf(own, [](QRgb pixel) { return qAlpha(pixel) > 128 && qRed(pixel) > 200; }).isEmpty());
    }

    // "grow" makes room for the icon beside or above the caption.
    void growCountsTheIcon_data()
    {
        QTest::addColumn<IconPosition>("position");
        QTest::addColumn<bool>("wider");
        QTest::addColumn<bool>("taller");
        QTest::addColumn<int>("size");
        QTest::newRow("before") << IconPosition::Before << true << false << 12;
        QTest::newRow("after") << IconPosition::After << true << false << 12;
        QTest::newRow("above") << IconPosition::Above << false << true << 12;
        QTest::newRow("a tall icon before") << IconPosition::Before << true << true << 60;
    }

    void growCountsTheIcon()
    {
        QFETCH(IconPosition, position);
        QFETCH(bool, wider);
        QFETCH(bool, taller);
        QFETCH(int, size);
        ButtonDesign design;
        design.style = render::LibraryStyle::own(
            *styles::findStyle(QStringLiteral("Flat Modern"), QStringLiteral("Ocean")));
        design.fit = render::Fit::Grow;
        design.lines.at(0) = QStringLiteral("Download the quarterly report");
        const QSize without = render::grownSize(design);
        design.icon = blueSquare(size);
        design.icon->position = position;
        const QSize with = render::grownSize(design);
        QCOMPARE(with.width() > without.width(), wider);
        QCOMPARE(with.height() > without.height(), taller);
        if (wider) {
            QCOMPARE(with.width() - without.width(), size + qRound(render::iconGap(size)));
        }
        // And the grown button shows all of it.
        const ButtonDesign fitted = render::fittedDesign(design);
        const QImage button = render::renderButton(fitted).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(boxOf(button, isIcon).size(), QSize(size, size));
    }

    // The background under the icon is judged as under the caption: a
    // black icon on a black patch of a white button is hard to read, though
    // the caption beside it reads well.
    void theContrastCheckCountsTheIcon()
    {
        ButtonDesign design = onWhite();
        design.lines.at(0) = QStringLiteral("Save");
        const std::optional<CaptionIcon> icon = theme().icon(QStringLiteral("document-save-symbolic"));
        QVERIFY(icon);
        QVERIFY(!render::hardestToRead(render::captionContrast(design)));
        design.icon = *icon;
        QVERIFY(!render::hardestToRead(render::captionContrast(design)));

        render::CaptionLayout layout;
        layout.place(design, 1.0);
        QVERIFY(layout.placedIcon());
        QPainter painter(&design.background);
        painter.fillRect(*layout.placedIcon(), Qt::black);
        painter.end();
        const std::optional<double> hardest = render::hardestToRead(render::captionContrast(design));
        QVERIFY(hardest);
        QVERIFY(*hardest < 1.1);
    }
};

QTEST_MAIN(tst_CaptionIcon)
#include "tst_CaptionIcon.moc"
