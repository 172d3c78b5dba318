// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "render/ButtonDesign.h"
#include "render/CaptionLayout.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// How well the caption stands out from the background under it, by the WCAG
// 2.x contrast ratio: 1:1 for no difference up to 21:1 for black on white.
namespace render {

// The least ratio at which text reads, as WCAG 2.x sets it: 4.5:1 for text
// of ordinary size, 3:1 for large text (18 pt, or 14 pt bold, and up). The
// caption starts at 8.25 pt bold, ordinary size.
inline constexpr double readableContrast = 4.5;
inline constexpr double readableContrastLarge = 3.0;
double readableContrastFor(const QFont& font);

// Relative luminance of a color read as sRGB: 0 for black, 1 for white.
double relativeLuminance(const QColor& color);

// (lighter + 0.05) / (darker + 0.05), whichever of the two is lighter.
double contrastRatio(double luminance, double otherLuminance);

struct LineContrast
{
    int line;        // 0 for the first caption line
    double ratio;    // caption color against the background under the line
    double readable; // the least ratio at which the caption's font reads

    bool hardToRead() const { return ratio < readable; }
};

// The mean relative luminance of the background under each drawn line. A
// pixel counts by how much of it the line's glyphs cover, times how opaque
// the background is there: what shows through a see-through part is the page
// the button is laid on, which the button cannot know, so only its painted
// part is judged. A line with no glyph on a painted pixel (empty, off the
// button, or wholly over transparency) is left out.
struct LineBackground
{
    int line;
    double luminance;
    // For the icon: the luminance of its own pixels, which is the caption
    // colour's for a symbolic icon.
    std::optional<double> ink = std::nullopt;
};

// The line number under which the icon's pixels are judged, as caption.
inline constexpr int iconContrastLine = ButtonDesign::maxLines;

// The contrast of the caption color with the background of each line above.
std::vector<LineContrast> captionContrast(const ButtonDesign& design);

// The same for the successive designs of one editing session: it keeps what
// it measured of the background and of each line, so after a keystroke only
// the line typed in is measured again, and a new color measures nothing.
//
// The lines are judged where a caption layout places them and by the glyphs
// it draws: the checker's own, or, beside a renderer, the renderer's, which
// has shaped the lines already (see ButtonRenderer::captionLayout).
class ContrastChecker
{
public:
    std::vector<LineBackground> backgroundsUnderLines(const ButtonDesign& design);
    std::vector<LineBackground> backgroundsUnderLines(const ButtonDesign& design, CaptionLayout& layout);
    std::vector<LineContrast> captionContrast(const ButtonDesign& design);
    std::vector<LineContrast> captionContrast(const ButtonDesign& design, CaptionLayout& layout);

    // The mean luminance of the whole painted background, none when it is
    // all see-through.
    std::optional<double> wholeBackground(const ButtonDesign& design);

    // How many lines were measured so far (not taken from what was kept).
    int linesMeasured() const { return m_linesMeasured; }

private:
    // The background once per picture, in straight (not premultiplied) ARGB.
    struct Surface
    {
        qint64 key = 0;
        QImage pixels;

        // Weighted by coverage (alpha) and opacity, the coverage's corner
        // standing at (left, top); a null coverage covers all.
        std::optional<double> meanLuminance(QPoint corner, const QImage& coverage) const;
    };
    // What decides where one line's glyphs fall, and what they cover.
    struct MeasuredLine
    {
        qint64 surfaceKey = 0;
        QString text;
        QFont font;
        int lineCount = 0;
        Alignment alignment = Alignment::Center;
        std::optional<double> luminance;
    };

    void prepareSurface(const QImage& background);
    std::optional<LineBackground> backgroundUnderIcon(const ButtonDesign& design, CaptionLayout& layout);

    CaptionLayout m_layout;
    Surface m_surface;
    std::array<std::optional<MeasuredLine>, ButtonDesign::maxLines> m_lines;
    int m_linesMeasured = 0;
};

// The lowest ratio among lines that are hard to read, if any line is.
std::optional<double> hardestToRead(const std::vector<LineContrast>& lines);

// What the caption is drawn on, as the warning names it.
enum class CaptionBackground { Style, Picture };

// "Caption hard to read on this style (1.8:1)", or "on this picture" for a
// picture opened from disk. The ratio is cut, not rounded, to one decimal,
// so a ratio just under 3 never reads "3.0:1".
QString hardToReadWarning(double ratio, CaptionBackground background = CaptionBackground::Style);

// Black or white, whichever gives the higher contrast on the line that is
// worst off; the whole painted background decides when no line is drawn.
// Black when both read the same.
QColor readableCaptionColor(const ButtonDesign& design);

} // namespace render
