// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ButtonChoices.h"

#include "styles/StyleTable.h"

#include <QRegularExpression>
#include <array>

namespace cli {

namespace {

// Sizes a font chooser offers, and far beyond any button.
constexpr qreal smallestPointSize = 1.0;
constexpr qreal largestPointSize = 500.0;

constexpr std::array choiceNames{
    "set", "style", "background", "align",     "font",      "size",  "width", "height",        "tint",
    "fit", "bold",  "italic",     "underline", "strikeout", "color", "icon",  "icon-position", "icon-size"};

const QString sideRange =
    QStringLiteral("pixels from %1 to %2").arg(styles::smallestSide).arg(styles::largestSide);

std::optional<int> sideFromText(const QString& text)
{
    bool ok = false;
    const int side = text.trimmed().toInt(&ok);
    if (!ok || side < styles::smallestSide || side > styles::largestSide) {
        return std::nullopt;
    }
    return side;
}

// The style's own size fills in a side not given yet.
QSize& buttonSizeOf(ButtonChoices& choices)
{
    if (!choices.buttonSize) {
        choices.buttonSize = QSize();
    }
    return *choices.buttonSize;
}

} // namespace

std::optional<render::Alignment> alignmentFromText(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("left")) {
        return render::Alignment::Left;
    }
    if (word == QLatin1String("center") || word == QLatin1String("centre")) {
        return render::Alignment::Center;
    }
    if (word == QLatin1String("right")) {
        return render::Alignment::Right;
    }
    return std::nullopt;
}

std::optional<QColor> colorFromText(const QString& text)
{
    // '#rgb', '#rrggbb' or a colour name: a caption has no transparency, so
    // the forms with alpha are refused rather than silently made opaque.
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    static const QRegularExpression name(QStringLiteral("^[a-zA-Z]+$"));
    const QString trimmed = text.trimmed();
    if (!hex.match(trimmed).hasMatch() && !name.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    const QColor color = QColor::fromString(trimmed);
    if (!color.isValid() || color.alpha() != 255) {
        return std::nullopt;
    }
    return color;
}

std::optional<qreal> pointSizeFromText(const QString& text)
{
    bool ok = false;
    const qreal size = text.trimmed().toDouble(&ok);
    if (!ok || !(size >= smallestPointSize && size <= largestPointSize)) {
        return std::nullopt;
    }
    return size;
}

std::optional<render::Fit> fitFromText(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("none")) {
        return render::Fit::None;
    }
    if (word == QLatin1String("grow")) {
        return render::Fit::Grow;
    }
    if (word == QLatin1String("shrink")) {
        return render::Fit::Shrink;
    }
    return std::nullopt;
}

std::optional<QSize> buttonSizeFromText(const QString& text)
{
    const QStringList sides = text.trimmed().toLower().split(QLatin1Char('x'));
    if (sides.size() != 2) {
        return std::nullopt;
    }
    const auto width = sideFromText(sides.at(0));
    const auto height = sideFromText(sides.at(1));
    if (!width || !height) {
        return std::nullopt;
    }
    return QSize(*width, *height);
}

std::optional<bool> switchFromText(const QString& text)
{
    const QString word = text.trimmed().toLower();
    for (const char* yes : {"yes", "true", "on", "1"}) {
        if (word == QLatin1String(yes)) {
            return true;
        }
    }
    for (const char* no : {"no", "false", "off", "0"}) {
        if (word == QLatin1String(no)) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<render::IconPosition> iconPositionFromText(const QString& text)
{
    using render::IconPosition;
    for (const IconPosition position : {IconPosition::Before, IconPosition::After, IconPosition::Above}) {
        if (text.trimmed().compare(render::iconPositionName(position), Qt::CaseInsensitive) == 0) {
            return position;
        }
    }
    return std::nullopt;
}

bool isChoiceName(const QString& name)
{
    return std::any_of(choiceNames.begin(), choiceNames.end(),
                       [&](const char* known) { return name == QLatin1String(known); });
}

QString applyChoice(ButtonChoices& choices, const QString& name, const QString& value)
{
    const auto refused = [&](const QString& expected) {
        return QStringLiteral("bad %1 '%2' (%3)").arg(name, value, expected);
    };
    if (name == QLatin1String("set")) {
        choices.set = value;
    } else if (name == QLatin1String("style")) {
        choices.style = value;
    } else if (name == QLatin1String("background")) {
        choices.background = value;
    } else if (name == QLatin1String("align")) {
        const auto alignment = alignmentFromText(value);
        if (!alignment) {
            return refused(QStringLiteral("left, center or right"));
        }
        choices.alignment = *alignment;
    } else if (name == QLatin1String("font")) {
        if (value.trimmed().isEmpty()) {
            return refused(QStringLiteral("a font family"));
        }
        choices.font.setFamily(value);
    } else if (name == QLatin1String("size") && value.contains(QLatin1Char('x'), Qt::CaseInsensitive)) {
        const auto size = buttonSizeFromText(value);
        if (!size) {
            return refused(QStringLiteral("WIDTHxHEIGHT, each in %1").arg(sideRange));
        }
        choices.buttonSize = *size;
    } else if (name == QLatin1String("width") || name == QLatin1String("height")) {
        if (value.trimmed().isEmpty()) {
            return {}; // an empty cell keeps the style's own
        }
        const auto side = sideFromText(value);
        if (!side) {
            return refused(sideRange);
        }
        QSize& size = buttonSizeOf(choices);
        name == QLatin1String("width") ? size.setWidth(*side) : size.setHeight(*side);
    } else if (name == QLatin1String("tint")) {
        if (value.trimmed().isEmpty()) {
            return {};
        }
        const auto tint = colorFromText(value);
        if (!tint) {
            return refused(QStringLiteral("'#rrggbb', '#rgb' or a colour name"));
        }
        choices.tint = *tint;
    } else if (name == QLatin1String("fit")) {
        const auto fit = fitFromText(value);
        if (!fit) {
            return refused(QStringLiteral("none, grow or shrink"));
        }
        choices.fit = *fit;
    } else if (name == QLatin1String("icon")) {
        choices.icon = value.trimmed();
    } else if (name == QLatin1String("icon-position")) {
        const auto position = iconPositionFromText(value);
        if (!position) {
            return refused(QStringLiteral("before, after or above"));
        }
        choices.iconPosition = *position;
    } else if (name == QLatin1String("icon-size")) {
        bool ok = false;
        const int size = value.trimmed().toInt(&ok);
        if (!ok || size < smallestIconSize || size > largestIconSize) {
            return refused(QStringLiteral("pixels from %1 to %2").arg(smallestIconSize).arg(largestIconSize));
        }
        choices.iconSize = size;
    } else if (name == QLatin1String("size")) {
        const auto size = pointSizeFromText(value);
        if (!size) {
            return refused(
                QStringLiteral("points from %1 to %2").arg(smallestPointSize).arg(largestPointSize));
        }
        choices.font.setPointSizeF(*size);
    } else if (name == QLatin1String("color")) {
        if (value.trimmed().compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
            choices.autoColor = true;
            return {};
        }
        const auto color = colorFromText(value);
        if (!color) {
            return refused(QStringLiteral("'#rrggbb', '#rgb', a colour name or auto"));
        }
        choices.color = *color;
        choices.autoColor = false;
    } else if (isChoiceName(name)) {
        const auto on = switchFromText(value);
        if (!on) {
            return refused(QStringLiteral("yes or no"));
        }
        if (name == QLatin1String("bold")) {
            choices.font.setBold(*on);
        } else if (name == QLatin1String("italic")) {
            choices.font.setItalic(*on);
        } else if (name == QLatin1String("underline")) {
            choices.font.setUnderline(*on);
        } else {
            choices.font.setStrikeOut(*on);
        }
    } else {
        return QStringLiteral("unknown setting '%1'").arg(name);
    }
    return {};
}

} // namespace cli
