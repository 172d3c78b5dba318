// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "render/CaptionGeometry.h"
#include "render/CaptionIcon.h"
#include "render/VectorDrawing.h"
#include "styles/StyleTable.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace render {

// A library style as a button's background: which one, the size chosen for
// it in pixels at 1x, and the colour of its body.
struct LibraryStyle
{
    const styles::StyleSpec* entry = nullptr;
    QSize size;
    QColor tint;

    // At its own size and in its own colour: the library's own picture.
    static LibraryStyle own(const styles::StyleSpec& entry);
    bool isOwnLook() const;
    bool operator==(const LibraryStyle& other) const = default;
};

// How the caption and the button meet: "none" draws the button at its size
// and clips what runs past; "grow" widens and heightens a library style to
// the caption (never below its chosen size); "shrink" steps the font down,
// to 6 pt at most, until every line fits.
enum class Fit { None, Grow, Shrink };

// Everything that makes a button, and nothing of the window that edits it:
// the background picture, the caption and how it is set. A plain value, so a
// button can be rendered, compared and stored without any widget.
struct ButtonDesign
{
    static constexpr int maxLines = 3;

    // The background at its own size. A library style may also carry a drawing
    // at twice that size, used when the button is rendered at scale 2; without
    // one the background is enlarged smoothly.
    QImage background;
    QImage background2x;
    // A metafile picture's drawing as vectors, for a vector file of the
    // button; the pictures above stay what every bitmap is drawn from.
    std::optional<VectorDrawing> backgroundDrawing = std::nullopt;
    // Where the background came from, in words a page can show its reader:
    // a library style or a picture's file name (never a folder of the user's).
    QString backgroundSource;
    // Set when the background is a library style: the pictures above are then
    // that style as drawn (see fittedDesign), at its size and tint.
    std::optional<LibraryStyle> style;
    Fit fit = Fit::None;

    std::array<QString, maxLines> lines{QStringLiteral("Line 1"), QStringLiteral("Line 2"),
                                        QStringLiteral("Line 3")};
    int lineCount = 1;
    Alignment alignment = Alignment::Center;
    QFont font = defaultCaptionFont();
    QColor color = Qt::black;
    // An icon beside the caption, aligned with it as one block.
    std::optional<CaptionIcon> icon;

    // The caption font a new button starts with: Arial 8.25 pt bold.
    static QFont defaultCaptionFont();

    bool operator==(const ButtonDesign& other) const;
    bool operator!=(const ButtonDesign& other) const { return !(*this == other); }
};

} // namespace render
