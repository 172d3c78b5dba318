// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/ModernFinishes.h"

#include "styles/Colour.h"
#include "styles/PaintTools.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace styles {

namespace {

// Corners round enough that the picture's corner pixels stay clear at any
// size, never more than half the shorter side.
double cornerRadius(const QSizeF& size, double share)
{
    return std::min(std::max(4.0, size.height() * share), std::min(size.width(), size.height()) / 2);
}

// Light from above: lighter at the top edge, darker at the bottom; held down
// the other way round.
QLinearGradient litFromAbove(const QRectF& r, const QColor& base, double light, bool pressed)
{
    QLinearGradient g = vertical(r);
    g.setColorAt(0.0, tone(base, pressed ? -light : light));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, tone(base, pressed ? light : -light));
    return g;
}

double outlineWidth(const QSize& size)
{
    return std::clamp(size.height() / 20.0, 1.5, 4.0);
}

// How far the raised face stands off the page; its shadow spreads as far.
struct Lift
{
    double spread; // of the shadow beyond the face
    double drop;   // of the shadow below the face
    QRectF face;
};

Lift liftFor(const QSize& size)
{
    const double spread = std::clamp(size.height() * 0.1, 1.0, 8.0);
    const double drop = spread * 0.4;
    const double top = std::max(0.5, spread * 0.25);
    // The shadow's outer edge meets the picture's sides and bottom.
    const QRectF face(spread, top, size.width() - 2 * spread, size.height() - top - drop - spread);
    return {spread, drop, face};
}

} // namespace

void paintOutline(QPainter& p, const QSize& size, const QColor& base, bool pressed)
{
    const QRectF outer(0, 0, size.width(), size.height());
    const double radius = cornerRadius(outer.size(), 0.25);
    const double width = outlineWidth(size);
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    QPainterPath ring = roundedRect(outer, radius);
    if (!inner.isEmpty()) {
        ring.addRoundedRect(inner, std::max(0.0, radius - width), std::max(0.0, radius - width));
    }
    ring.setFillRule(Qt::OddEvenFill);
    p.fillPath(ring, litFromAbove(outer, base, 0.2, pressed));
}

QMargins outlinePadding(const QSize& size)
{
    const double radius = cornerRadius(QSizeF(size), 0.25);
    const int ring = static_cast<int>(std::ceil(outlineWidth(size)));
    const int side = ring + 8 + static_cast<int>(std::lround(radius * 0.5));
    return {side, ring + 3, side, ring + 3};
}

void paintRound(QPainter& p, const QSize& size, const QColor& base, bool pressed)
{
    const QRectF r = QRectF(0, 0, size.width(), size.height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath body;
    body.addEllipse(r);
    p.fillPath(body, litFromAbove(r, base, 0.25, pressed));

    // Light pooling in the lower half, as on a domed face; its strength is
    // kept held down, so that the edge's alpha is too.
    QRadialGradient glow(QPointF(0, 0), 1.0);
    glow.setColorAt(0.0, withAlpha(tone(base, 0.5), 150));
    glow.setColorAt(1.0, withAlpha(tone(base, 0.5), 0));
    const QPointF glowCentre(r.center().x(), r.top() + r.height() * 0.8);
    const QSizeF glowReach(r.width() * 0.45, r.height() * 0.35);
    QBrush glowBrush(glow);
    glowBrush.setTransform(QTransform::fromTranslate(glowCentre.x(), glowCentre.y())
                               .scale(glowReach.width(), glowReach.height()));
    // Filled only where the glow reaches: beyond it the brush is clear, and a
    // large button would pay for its whole face.
    QPainterPath reach;
    reach.addRect(QRectF(glowCentre.x() - glowReach.width(), glowCentre.y() - glowReach.height(),
                         2 * glowReach.width(), 2 * glowReach.height()));
    p.fillPath(body.intersected(reach), glowBrush);

    p.strokePath(body, QPen(withAlpha(tone(base, -0.5), 220), 1.0));

    // The gloss: an ellipse over the top, fading downwards.
    const QRectF gloss(r.left() + r.width() * 0.2, r.top() + r.height() * 0.05, r.width() * 0.6,
                       r.height() * 0.42);
    QLinearGradient shine = vertical(gloss);
    shine.setColorAt(0.0, QColor(255, 255, 255, 210));
    shine.setColorAt(1.0, QColor(255, 255, 255, 20));
    QPainterPath glossPath;
    glossPath.addEllipse(gloss);
    p.fillPath(glossPath, shine);
}

QMargins roundPadding(const QSize& size)
{
    // The widest box an ellipse holds leaves 1 - 1/sqrt(2) of each side.
    const auto margin = [](int side) { return static_cast<int>(std::lround(side * 0.146)) + 2; };
    return {margin(size.width()), margin(size.height()), margin(size.width()), margin(size.height())};
}

void paintRaised(QPainter& p, const QSize& size, const QColor& base, bool pressed)
{
    const Lift lift = liftFor(size);
    const double radius = std::min(std::max(3.0, lift.face.height() * 0.2), lift.face.height() / 2);

    // The shadow: layers of growing size, each faint, so that it is darkest
    // under the face and fades to nothing at the edge. Held down the face is
    // nearer the page and the shadow fainter; its extent stays, as the
    // button's shape does.
    // One layer a pixel, four at least: finer steps would not show, and each
    // costs a fill.
    const int layers = std::max(4, static_cast<int>(std::ceil(lift.spread)));
    const double darkest = pressed ? 0.2 : 0.42;
    const int each =
        std::max(1, static_cast<int>(std::lround(255 * (1 - std::pow(1 - darkest, 1.0 / layers)))));
    const QRectF shadow = lift.face.translated(0, lift.drop);
    // Not drawn where the opaque face will cover it whatever lies below:
    // a large button would otherwise fill its whole face once a layer.
    const QRect hidden =
        lift.face.adjusted(radius + 1, 2, -radius - 1, -2).toAlignedRect().adjusted(1, 1, -1, -1);
    p.save();
    if (hidden.isValid()) {
        // Within any clip the painter has already: a tile of a large picture.
        p.setClipRegion(QRegion(QRect(QPoint(0, 0), size)).subtracted(QRegion(hidden)), Qt::IntersectClip);
    }
    for (int i = 1; i <= layers; ++i) {
        const double grow = lift.spread * i / layers;
        p.fillPath(roundedRect(shadow.adjusted(-grow, -grow, grow, grow), radius + grow),
                   QColor(0, 0, 0, each));
    }
    p.restore();

    const QPainterPath face = roundedRect(lift.face, radius);
    QLinearGradient fill = vertical(lift.face);
    fill.setColorAt(0.0, tone(base, pressed ? -0.04 : 0.22));
    fill.setColorAt(1.0, tone(base, pressed ? 0.04 : -0.08));
    p.fillPath(face, fill);
    // A lit upper edge, and a darker rim to part the face from its shadow.
    if (!pressed) {
        QLinearGradient edge = vertical(lift.face);
        edge.setColorAt(0.0, QColor(255, 255, 255, 200));
        edge.setColorAt(0.3, QColor(255, 255, 255, 0));
        p.strokePath(roundedRect(lift.face.adjusted(1, 1, -1, -1), std::max(0.0, radius - 1)),
                     QPen(QBrush(edge), 1.0));
    }
    p.strokePath(face, QPen(withAlpha(tone(base, -0.35), 160), 1.0));
}

QMargins raisedPadding(const QSize& size)
{
    const Lift lift = liftFor(size);
    const double radius = std::min(std::max(3.0, lift.face.height() * 0.2), lift.face.height() / 2);
    const int side =
        static_cast<int>(std::ceil(lift.spread)) + 8 + static_cast<int>(std::lround(radius * 0.5));
    const int top = static_cast<int>(std::ceil(lift.face.top())) + 3;
    const int bottom = static_cast<int>(std::ceil(lift.drop + lift.spread)) + 3;
    return {side, top, side, bottom};
}

} // namespace styles
