// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/PictureLoader.h"
#include "render/ButtonState.h"
#include "render/StyleFit.h"
#include "render/renderButton.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <cmath>

using render::ButtonDesign;
using render::ButtonState;

namespace {

ButtonDesign designOn(const QImage& background, const QColor& color = Qt::black)
{
    ButtonDesign design;
    design.background = background;
    design.lines = {QStringLiteral("Home"), QStringLiteral("Page"), QStringLiteral("Three")};
    design.lineCount = 2;
    design.color = color;
    return design;
}

QImage flat(QColor color, QSize size = QSize(100, 30))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// Device pixels that differ from the corner pixel: the caption on a flat
// background.
QRect captionBounds(const QImage& button)
{
    const QImage argb = button.convertToFormat(QImage::Format_ARGB32);
    const QRgb plain = argb.pixel(0, 0);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (argb.pixel(x, y) != plain) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel)
{
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// Contrast ratio between the caption and the background under it: mean
// luminance of the pixels the caption covers, in the state's image and in the
// same state drawn without caption.
double captionContrast(const ButtonDesign& design, ButtonState state)
{
    ButtonDesign bare = design;
    bare.lines.fill(QString());
    const QImage with = render::renderButtonState(design, state).convertToFormat(QImage::Format_ARGB32);
    const QImage without = render::renderButtonState(bare, state).convertToFormat(QImage::Format_ARGB32);
    double caption = 0;
    double background = 0;
    int count = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            if (qAbs(qGray(a) - qGray(b)) > 8 || qAbs(qRed(a) - qRed(b)) > 8 ||
                qAbs(qBlue(a) - qBlue(b)) > 8) {
                caption += luminance(a);
                background += luminance(b);
                ++count;
            }
        }
    }
    if (count == 0) {
        return 1.0;
    }
    const double lighter = std::max(caption, background) / count;
    const double darker = std::min(caption, background) / count;
    return (lighter + 0.05) / (darker + 0.05);
}

QStringList libraryStyles()
{
    QStringList paths;
    const QString root = qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/Template");
    QDirIterator styles(root, QDir::Files, QDirIterator::Subdirectories);
    while (styles.hasNext()) {
        paths.append(styles.next());
    }
    paths.sort();
    return paths;
}

ButtonDesign styledDesign(const styles::StyleSpec& entry, const QColor& color)
{
    ButtonDesign design = designOn(QImage(), color);
    design.style = render::LibraryStyle::own(entry);
    return render::fittedDesign(design);
}

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The mean change of grey level over the pixels both show.
double meanLevelChange(const QImage& a, const QImage& b)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(a.pixel(x, y)) >= 128) {
                sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
                ++count;
            }
        }
    }
    return count ? sum / count : 0;
}

// The same alpha but for the soft edge of a shape drawn in two layers.
bool sameShape(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64) {
                return false;
            }
        }
    }
    return true;
}

bool withoutColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) > 0 && (std::abs(qRed(c) - qGreen(c)) > 2 || std::abs(qGreen(c) - qBlue(c)) > 2)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class tst_ButtonState : public QObject
{
    Q_OBJECT

private slots:
    void normalIsTheDesignedButton()
    {
        const ButtonDesign design = designOn(flat(QColor(40, 120, 200)));
        for (const qreal scale : {1.0, 2.0}) {
            QCOMPARE(render::renderButtonState(design, ButtonState::Normal, scale),
                     render::renderButton(design, scale));
        }
    }

    void everyStateLooksDifferent()
    {
        const ButtonDesign design = designOn(flat(QColor(40, 120, 200)), Qt::white);
        const auto states = render::buttonStates();
        for (std::size_t i = 0; i < states.size(); ++i) {
            for (std::size_t j = i + 1; j < states.size(); ++j) {
                QVERIFY2(render::renderButtonState(design, states[i]) !=
                             render::renderButtonState(design, states[j]),
                         qPrintable(render::buttonStateName(states[i]) + QLatin1Char('/') +
                                    render::buttonStateName(states[j])));
            }
        }
    }

    void hoverIsLighterAndPressedDarker()
    {
        const ButtonDesign design = designOn(flat(QColor(40, 120, 200)));
        const auto corner = [&](ButtonState state) {
            return qGray(render::renderButtonState(design, state).pixel(0, 0));
        };
        QVERIFY(corner(ButtonState::Hover) > corner(ButtonState::Normal));
        QVERIFY(corner(ButtonState::Pressed) < corner(ButtonState::Normal));
    }

    void pressedCaptionMovesOnePixelDownAndRight_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
    }

    void pressedCaptionMovesOnePixelDownAndRight()
    {
        QFETCH(qreal, scale);
        const ButtonDesign design = designOn(flat(QColor(200, 200, 200)));
        const QRect normal = captionBounds(render::renderButtonState(design, ButtonState::Normal, scale));
        const QRect pressed = captionBounds(render::renderButtonState(design, ButtonState::Pressed, scale));
        QVERIFY(!normal.isEmpty());
        const int step = qRound(scale);
        QCOMPARE(pressed, normal.translated(step, step));
    }

    void disabledHasNoColorAndAFadedCaption()
    {
        const ButtonDesign design = designOn(flat(QColor(30, 160, 60)), QColor(200, 0, 0));
        const QImage disabled =
            render::renderButtonState(design, ButtonState::Disabled).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < disabled.height(); ++y) {
            for (int x = 0; x < disabled.width(); ++x) {
                const QRgb pixel = disabled.pixel(x, y);
                QVERIFY(qAbs(qRed(pixel) - qGreen(pixel)) <= 1 && qAbs(qGreen(pixel) - qBlue(pixel)) <= 1);
            }
        }
        const double normal = captionContrast(design, ButtonState::Normal);
        const double faded = captionContrast(design, ButtonState::Disabled);
        QVERIFY2(faded < normal && faded > 1.2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(normal).arg(faded)));
    }

    void transparencyIsKept()
    {
        QImage background(100, 30, QImage::Format_ARGB32);
        background.fill(QColor(0, 0, 255, 255));
        for (int x = 0; x < 10; ++x) {
            background.setPixel(x, 0, qRgba(0, 0, 0, 0));
            background.setPixel(x, 29, qRgba(0, 0, 255, 128));
        }
        const ButtonDesign design = designOn(background);
        for (const ButtonState state : render::buttonStates()) {
            const QImage button =
                render::renderButtonState(design, state, 2.0).convertToFormat(QImage::Format_ARGB32);
            QVERIFY(button.hasAlphaChannel());
            QCOMPARE(qAlpha(button.pixel(0, 0)), 0);
            QVERIFY(qAbs(qAlpha(button.pixel(2, 59)) - 128) <= 2);
            QCOMPARE(qAlpha(button.pixel(199, 30)), 255);
        }
    }

    // A black or white caption, whichever reads on the style, keeps most of its
    // contrast when hovered or pressed and stays visible when disabled.
    void captionsReadInEveryStateOnEveryStyle()
    {
        const QStringList styles = libraryStyles();
        QVERIFY(styles.size() > 10);
        QStringList unreadable;
        for (const QString& path : styles) {
            const picture::LoadedPicture loaded = picture::loadPicture(path);
            QVERIFY2(loaded.ok(), qPrintable(path));
            for (const QColor color : {QColor(Qt::black), QColor(Qt::white)}) {
                const ButtonDesign design = designOn(loaded.image, color);
                const double normal = captionContrast(design, ButtonState::Normal);
                if (normal < 3.0) {
                    continue; // this colour does not read on the style to begin with
                }
                const QString where = QStringLiteral("%1 in %2: ").arg(path, color.name());
                for (const ButtonState state : {ButtonState::Hover, ButtonState::Pressed}) {
                    const double ratio = captionContrast(design, state);
                    if (ratio < 0.75 * normal) {
                        unreadable.append(where + render::buttonStateName(state) +
                                          QStringLiteral(" %1 < 0.75 x %2").arg(ratio).arg(normal));
                    }
                }
                if (const double disabled = captionContrast(design, ButtonState::Disabled); disabled < 1.5) {
                    unreadable.append(where + QStringLiteral("disabled %1").arg(disabled));
                }
            }
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    void styleStatesComeFromThePainter_data()
    {
        QTest::addColumn<int>("index");
        const auto table = styles::styleTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(table[i].set, table[i].name))) << int(i);
        }
    }

    // A library style's states, every style: the shape kept; hover a change
    // of at least 12 levels under a black caption and under a white one;
    // disabled without colour; a caption that reads on the normal button
    // keeps most of its contrast hovered and pressed.
    void styleStatesComeFromThePainter()
    {
        QFETCH(int, index);
        const styles::StyleSpec& entry = styles::styleTable()[std::size_t(index)];
        for (const QColor color : {QColor(Qt::black), QColor(Qt::white)}) {
            ButtonDesign bare = styledDesign(entry, color);
            bare.lines.fill(QString());
            const QImage normal = argb(render::renderButtonState(bare, ButtonState::Normal));
            const QImage hover = argb(render::renderButtonState(bare, ButtonState::Hover));
            const double change = meanLevelChange(normal, hover);
            QVERIFY2(change >= 12,
                     qPrintable(QStringLiteral("hover under %1: %2 levels").arg(color.name()).arg(change)));
            for (const ButtonState state :
                 {ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled}) {
                QVERIFY(sameShape(normal, argb(render::renderButtonState(bare, state))));
            }
            QVERIFY(withoutColour(argb(render::renderButtonState(bare, ButtonState::Disabled))));

            const ButtonDesign design = styledDesign(entry, color);
            const double contrast = captionContrast(design, ButtonState::Normal);
            if (contrast >= 3.0) {
                for (const ButtonState state : {ButtonState::Hover, ButtonState::Pressed}) {
                    QVERIFY2(captionContrast(design, state) >= 0.75 * contrast,
                             qPrintable(QStringLiteral("%1 under %2: %3 < 0.75 x %4")
                                            .arg(render::buttonStateName(state), color.name())
                                            .arg(captionContrast(design, state))
                                            .arg(contrast)));
                }
            }
        }
    }

    // Held down, a bevel is sunken (its inner ring dark at the top left and
    // light at the bottom right) and a gel keeps its gloss above a darker
    // body.
    void pressedIsDrawnPressed()
    {
        ButtonDesign bevel = styledDesign(*styles::findStyle("Classic Bevel", "Grey"), Qt::black);
        bevel.lines.fill(QString());
        const QImage up = argb(render::renderButtonState(bevel, ButtonState::Normal));
        const QImage down = argb(render::renderButtonState(bevel, ButtonState::Pressed));
        const auto level = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); };
        QVERIFY(level(up, 1, 10) > level(up, 98, 10));
        QVERIFY(level(down, 1, 10) < level(down, 98, 10));
        QVERIFY(level(down, 50, 1) < level(down, 50, 28));

        ButtonDesign gel = styledDesign(*styles::findStyle("Aqua Gel", "Blue"), Qt::black);
        gel.lines.fill(QString());
        const QImage gelUp = argb(render::renderButtonState(gel, ButtonState::Normal));
        const QImage gelDown = argb(render::renderButtonState(gel, ButtonState::Pressed));
        QVERIFY(level(gelDown, 70, 5) > level(gelDown, 70, 20) + 40); // the gloss over the body
        QVERIFY(level(gelDown, 70, 20) < level(gelUp, 70, 20));       // the body darker
        QVERIFY(std::abs(level(gelDown, 70, 5) - level(gelUp, 70, 5)) < 25);
    }
};

QTEST_MAIN(tst_ButtonState)
#include "tst_ButtonState.moc"
