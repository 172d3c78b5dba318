// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "render/ButtonState.h"

#include "render/ButtonPainting.h"
#include "render/renderButton.h"
#include "styles/StylePainter.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace render {

namespace {

constexpr std::array states{ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed,
                            ButtonState::Disabled};
constexpr std::array<const char*, 4> stateNames{"normal", "hover", "pressed", "disabled"};

// Small steps, so that the caption keeps the contrast it was chosen with:
// fractions of the way to white or black.
constexpr float hoverLightening = 0.18f;
constexpr float hoverLighteningUnderLightCaption = 0.06f; // more would wash a light caption out
constexpr float pressedDarkening = 0.16f;
constexpr float disabledLightening = 0.25f;
constexpr qreal disabledCaptionOpacity = 0.5;

int towards(int channel, int target, float fraction)
{
    return qRound(static_cast<float>(channel) + (static_cast<float>(target - channel) * fraction));
}

QRgb lighter(QRgb pixel, float fraction)
{
    return qRgba(towards(qRed(pixel), 255, fraction), towards(qGreen(pixel), 255, fraction),
                 towards(qBlue(pixel), 255, fraction), qAlpha(pixel));
}

QRgb darker(QRgb pixel, float fraction)
{
    return qRgba(towards(qRed(pixel), 0, fraction), towards(qGreen(pixel), 0, fraction),
                 towards(qBlue(pixel), 0, fraction), qAlpha(pixel));
}

QRgb grey(QRgb pixel)
{
    const int level = qGray(pixel);
    return qRgba(level, level, level, qAlpha(pixel));
}

// Every pixel's colour changed, its straight alpha kept.
template <typename Shade> QImage shaded(const QImage& picture, Shade shade)
{
    if (picture.isNull()) {
        return {};
    }
    QImage result =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            row[x] = shade(row[x]);
        }
    }
    return result;
}

template <typename Shade> ButtonDesign withBackgroundShaded(ButtonDesign design, Shade shade)
{
    design.background = shaded(design.background, shade);
    design.background2x = shaded(design.background2x, shade);
    return design;
}

QImage transparentLike(const QImage& picture)
{
    if (picture.isNull()) {
        return {};
    }
    QImage clear(picture.size(), QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    return clear;
}

// The caption alone, laid out exactly as on the button, on a clear picture.
QImage captionLayer(ButtonDesign design, qreal scale)
{
    design.background = transparentLike(design.background);
    design.background2x = transparentLike(design.background2x);
    return renderButton(design, scale);
}

// The caption drawn over a background of its own: offset in the button's
// pixels at scale 1.
QImage composed(const ButtonDesign& background, const ButtonDesign& caption, qreal scale, qreal offset,
                qreal opacity)
{
    // The icon belongs to the caption's layer, which moves and fades with it.
    ButtonDesign bare = background;
    bare.lines.fill(QString());
    bare.icon.reset();
    QImage button = renderButton(bare, scale);
    if (button.isNull()) {
        return button;
    }
    QPainter painter(&button);
    painter.setOpacity(opacity);
    painter.drawImage(QPointF(offset, offset), captionLayer(caption, scale));
    painter.end();
    return button;
}

bool lightCaption(const ButtonDesign& design)
{
    return isLightCaption(design);
}

// A library style's background in a state, drawn by its painter at the size
// the design has it, its finer drawing included (at the scale that one has)
// where the design has one.
ButtonDesign withStyleInState(ButtonDesign design, styles::StyleState state)
{
    const LibraryStyle& style = *design.style;
    const auto draw = [&](int scale) {
        return styles::paintStyle(*style.entry,
                                  {design.background.size(), style.tint, scale, state, lightCaption(design)});
    };
    if (!design.background2x.isNull() && !design.background.isNull()) {
        design.background2x = draw(std::max(1, design.background2x.width() / design.background.width()));
    }
    design.background = draw(1);
    design.style.reset();
    return design;
}

// The whole button as renderButton draws it, the caption laid out by layout.
QImage wholeButton(const ButtonDesign& design, qreal scale, CaptionLayout& layout)
{
    return paintButton(design, scale, buttonPart(design, {}), layout);
}

QImage renderStyleState(const ButtonDesign& design, ButtonState state, qreal scale, CaptionLayout& layout)
{
    const ButtonDesign drawn = withStyleInState(design, styleStateOf(state));
    if (state == ButtonState::Normal || state == ButtonState::Hover) {
        return wholeButton(drawn, scale, layout);
    }
    const CaptionLook caption = captionInState(design, state);
    ButtonDesign captionDesign = design;
    captionDesign.color = caption.color;
    return composed(drawn, captionDesign, scale, caption.offset, caption.opacity);
}

} // namespace

std::span<const ButtonState> buttonStates()
{
    return states;
}

QString buttonStateName(ButtonState state)
{
    return QString::fromLatin1(stateNames.at(static_cast<std::size_t>(state)));
}

std::optional<ButtonState> buttonStateFromName(const QString& name)
{
    for (const ButtonState state : states) {
        if (name == buttonStateName(state)) {
            return state;
        }
    }
    return std::nullopt;
}

QString stateFileSuffix(ButtonState state, int scale)
{
    QString suffix;
    if (state != ButtonState::Normal) {
        suffix += QLatin1Char('-') + buttonStateName(state);
    }
    if (scale != 1) {
        suffix += QStringLiteral("@%1x").arg(scale);
    }
    return suffix;
}

QString stateFilePath(const QString& base, const QString& extension, ButtonState state, int scale)
{
    return base + stateFileSuffix(state, scale) + extension;
}

QList<StateFile> stateFiles(const QString& base, const QString& extension, const QList<ButtonState>& states,
                            const QList<int>& scales)
{
    QList<StateFile> files;
    for (const ButtonState state : states) {
        for (const int scale : scales) {
            files.append({stateFilePath(base, extension, state, scale), state, scale});
        }
    }
    return files;
}

bool isLightCaption(const ButtonDesign& design)
{
    return qGray(design.color.rgb()) > 127;
}

styles::StyleState styleStateOf(ButtonState state)
{
    switch (state) {
    case ButtonState::Hover:
        return styles::StyleState::Hover;
    case ButtonState::Pressed:
        return styles::StyleState::Pressed;
    case ButtonState::Disabled:
        return styles::StyleState::Disabled;
    case ButtonState::Normal:
        break;
    }
    return styles::StyleState::Normal;
}

CaptionLook captionInState(const ButtonDesign& design, ButtonState state)
{
    switch (state) {
    case ButtonState::Pressed:
        return {1.0, design.color, 1.0};
    case ButtonState::Disabled:
        return {0.0, QColor::fromRgba(grey(design.color.rgba())), disabledCaptionOpacity};
    case ButtonState::Normal:
    case ButtonState::Hover:
        break;
    }
    return {0.0, design.color, 1.0};
}

std::function<QRgb(QRgb)> pictureShade(const ButtonDesign& design, ButtonState state)
{
    switch (state) {
    case ButtonState::Normal:
        break;
    case ButtonState::Hover: {
        const float fraction = lightCaption(design) ? hoverLighteningUnderLightCaption : hoverLightening;
        return [fraction](QRgb pixel) { return lighter(pixel, fraction); };
    }
    case ButtonState::Pressed:
        return [](QRgb pixel) { return darker(pixel, pressedDarkening); };
    case ButtonState::Disabled:
        return [](QRgb pixel) { return lighter(grey(pixel), disabledLightening); };
    }
    return {};
}

ButtonDesign pictureInState(const ButtonDesign& design, ButtonState state)
{
    const std::function<QRgb(QRgb)> shade = pictureShade(design, state);
    return shade ? withBackgroundShaded(design, shade) : design;
}

QImage renderButtonState(const ButtonDesign& design, ButtonState state, qreal scale)
{
    // A layout of its own: nothing is kept from one button to the next.
    CaptionLayout layout;
    return renderButtonState(design, state, scale, layout);
}

QImage renderButtonState(const ButtonDesign& design, ButtonState state, qreal scale, CaptionLayout& layout)
{
    if (design.style && design.style->entry && state != ButtonState::Normal) {
        return renderStyleState(design, state, scale, layout);
    }
    if (state == ButtonState::Normal || state == ButtonState::Hover) {
        return wholeButton(pictureInState(design, state), scale, layout);
    }
    const CaptionLook caption = captionInState(design, state);
    ButtonDesign captionDesign = design;
    captionDesign.color = caption.color;
    return composed(pictureInState(design, state), captionDesign, scale, caption.offset, caption.opacity);
}

} // namespace render
