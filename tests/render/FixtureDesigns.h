// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>

// The designs whose rendered buttons are kept as PNG files in
// tests/render/fixtures/: recorded once from the window, then compared with
// renderButton. Each names its background as the window gets it: a library
// style (set and style) or a shared test picture opened from disk.
namespace fixturedesigns {

struct FixtureDesign
{
    QString name; // the fixture file's name, without ".png"
    QString set;  // empty: style is a shared test picture's path
    QString style;
    int lineCount = 1;
    render::Alignment alignment = render::Alignment::Center;
    std::array<QString, 3> lines{QStringLiteral("Line 1"), QStringLiteral("Line 2"),
                                 QStringLiteral("Line 3")};
    bool bold = true;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;

    bool fromDisk() const { return set.isEmpty(); }
    bool defaultFont() const { return bold && !italic && !underline && color == QColor(Qt::black); }
};

inline QList<FixtureDesign> fixtureDesigns()
{
    using render::Alignment;
    const QString firstSet = QStringLiteral("Aqua Gel");
    const QString firstStyle = QStringLiteral("Aqua");
    const auto onFirstStyle = [&](const QString& name) {
        FixtureDesign design;
        design.name = name;
        design.set = firstSet;
        design.style = firstStyle;
        return design;
    };

    QList<FixtureDesign> designs;
    // Each set's first style, as a new button shows it.
    const std::array<std::array<const char*, 3>, 7> sets{{
        {"set-aqua-gel", "Aqua Gel", "Aqua"},
        {"set-brushed-metal", "Brushed Metal", "Aluminium"},
        {"set-classic-bevel", "Classic Bevel", "Blue"},
        {"set-flat-modern", "Flat Modern", "Amethyst"},
        {"set-glass", "Glass", "Blue"},
        {"set-pill", "Pill", "Blue Pill"},
        {"set-texture", "Quorvelle Texture Styles", "Carrara Marble"},
    }};
    for (const auto& [name, set, style] : sets) {
        FixtureDesign design;
        design.name = QString::fromLatin1(name);
        design.set = QString::fromLatin1(set);
        design.style = QString::fromLatin1(style);
        designs.append(design);
    }

    // Every line count with every alignment.
    const std::array<std::pair<Alignment, const char*>, 3> alignments{
        {{Alignment::Left, "left"}, {Alignment::Center, "center"}, {Alignment::Right, "right"}}};
    for (int lines = 1; lines <= 3; ++lines) {
        for (const auto& [alignment, word] : alignments) {
            FixtureDesign design =
                onFirstStyle(QStringLiteral("lines-%1-%2").arg(lines).arg(QString::fromLatin1(word)));
            design.lineCount = lines;
            design.alignment = alignment;
            designs.append(design);
        }
    }

    // Empty lines keep their slots.
    FixtureDesign emptyMiddle = onFirstStyle(QStringLiteral("empty-middle-line"));
    emptyMiddle.lineCount = 3;
    emptyMiddle.lines[1].clear();
    designs.append(emptyMiddle);
    FixtureDesign emptyFirst = onFirstStyle(QStringLiteral("empty-first-line"));
    emptyFirst.lineCount = 2;
    emptyFirst.alignment = Alignment::Left;
    emptyFirst.lines[0].clear();
    designs.append(emptyFirst);

    // Font and color.
    FixtureDesign italic = onFirstStyle(QStringLiteral("font-bold-italic-underlined"));
    italic.italic = true;
    italic.underline = true;
    designs.append(italic);
    FixtureDesign regular = onFirstStyle(QStringLiteral("font-regular"));
    regular.bold = false;
    designs.append(regular);
    FixtureDesign red = onFirstStyle(QStringLiteral("color-red"));
    red.lineCount = 2;
    red.color = QColor(255, 0, 0);
    designs.append(red);

    // A picture opened from disk.
    FixtureDesign disk;
    disk.name = QStringLiteral("picture-from-disk");
    disk.style = QStringLiteral("jpg/jpg-progressive.jpg");
    disk.lines[0] = QStringLiteral("Go");
    designs.append(disk);
    return designs;
}

// The caption font of a design: the new button's font with the design's
// changes.
inline QFont fontOf(const FixtureDesign& design)
{
    QFont font = render::ButtonDesign::defaultCaptionFont();
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

// The path of a design's background: under the application folder's library,
// or under the shared test pictures.
inline QString backgroundPath(const FixtureDesign& design)
{
    if (design.fromDisk()) {
        return qEnvironmentVariable("QUORVELLE_TESTDATA") + QLatin1Char('/') + design.style;
    }
    return qEnvironmentVariable("QUORVELLE_APP_DIR") + QStringLiteral("/Template/") + design.set +
           QLatin1Char('/') + design.style;
}

} // namespace fixturedesigns
