// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/StylePainter.h"

#include "styles/Colour.h"
#include "styles/Coverage.h"
#include "styles/ModernFinishes.h"
#include "styles/PaintTools.h"
#include "styles/PictureTiles.h"
#include "styles/RowBands.h"
#include "styles/Textures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace styles {

namespace {

// A stable seed per style name (FNV-1a), so each texture differs from its
// neighbours yet never changes between builds.
std::uint32_t seedFor(const char* name)
{
    std::uint32_t h = 2166136261U;
    for (const char* p = name; *p; ++p) {
        h = (h ^ static_cast<unsigned char>(*p)) * 16777619U;
    }
    return h;
}

// The body's colour in a state: small steps, so that a caption chosen for
// the normal look reads on every state.
QColor stateColor(const QColor& tint, const StyleDrawing& drawing)
{
    switch (drawing.state) {
    case StyleState::Normal:
        break;
    case StyleState::Hover: {
        // Away from the caption's lightness, so the caption reads at least as
        // well; where a body has no room that way, the other way. A step of
        // about 26 grey levels, whatever the body's own.
        const double level = qGray(tint.rgb());
        const double enough = 40;
        const bool lighten = drawing.underLightCaption ? level < enough : 255 - level >= enough;
        const double room = std::max(1.0, lighten ? 255 - level : level);
        const double step = std::clamp(26 / room, 0.12, 0.6);
        return tone(tint, lighten ? step : -step);
    }
    case StyleState::Pressed:
        return tone(tint, -0.16);
    case StyleState::Disabled: {
        const int grey = qGray(tint.rgb());
        return tone(QColor(grey, grey, grey), 0.25);
    }
    }
    return tint;
}

// The button body leaves its bottom row to a soft drop shadow.
QRectF bodyRect(const QSize& size)
{
    return QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 2.0);
}

// A surface drawn at the painter's scale, laid pixel for pixel on the device:
// the painter's transform would otherwise enlarge it once more. Its first row
// is the device row firstRow.
QBrush surfaceBrush(const QImage& surface, int scale, int firstRow)
{
    QBrush brush(surface);
    QTransform onDevice;
    if (scale != 1) {
        onDevice.scale(1.0 / scale, 1.0 / scale);
    }
    if (firstRow != 0) {
        onDevice.translate(0, firstRow);
    }
    brush.setTransform(onDevice);
    return brush;
}

// A surface, or the band of rows of it that a painter paints, with the
// device row it starts at.
struct SurfaceBand
{
    QImage rows;
    int firstRow = 0;
};

// The shadow is left out over hidden (device pixels), where an opaque body is
// painted over it next.
void dropShadow(QPainter& p, const QPainterPath& body, int alpha, const QRect& hidden = {})
{
    fillAround(p, body.translated(0, 1.0), QColor(0, 0, 0, alpha), hidden);
    fillAround(p, body.translated(0, 0.5), QColor(0, 0, 0, alpha / 2), hidden);
}

// The device pixels a body of rect r with round ends of radius covers whole:
// its straight middle, top to bottom. None when the body lets light through,
// as one in a tint with alpha does.
QRect opaqueMiddle(const QPainter& p, const QRectF& r, double radius, bool opaque)
{
    return opaque ? wholePixelsInside(p, r.adjusted(radius, 0, -radius, 0)) : QRect();
}

// A radial glow's brush: the unit circle laid on an ellipse of the given
// centre and radii; clear beyond it.
struct Glow
{
    QBrush brush;
    QRectF reach;
};

Glow glowAt(const QRadialGradient& gradient, const QPointF& centre, double radiusX, double radiusY)
{
    QBrush brush(gradient);
    brush.setTransform(QTransform::fromTranslate(centre.x(), centre.y()).scale(radiusX, radiusY));
    return {brush, QRectF(centre.x() - radiusX, centre.y() - radiusY, 2 * radiusX, 2 * radiusY)};
}

void outline(QPainter& p, const QPainterPath& path, const QColor& color)
{
    p.strokePath(path, QPen(color, 1.0));
}

void paintGel(QPainter& p, const QSize& size, const QColor& base)
{
    const QRectF r = bodyRect(size);
    const double radius = r.height() * 0.32;
    const QPainterPath body = roundedRect(r, radius);
    dropShadow(p, body, 70, opaqueMiddle(p, r, radius, base.alpha() == 255));

    QLinearGradient fill = vertical(r);
    fill.setColorAt(0.0, tone(base, -0.22));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1.0, tone(base, 0.35));
    p.fillPath(body, fill);

    // Light gathering in the bottom of the gel.
    QRadialGradient glow(QPointF(0, 0), 1.0);
    glow.setColorAt(0.0, withAlpha(tone(base, 0.7), 200));
    glow.setColorAt(1.0, withAlpha(tone(base, 0.7), 0));
    const Glow gathered =
        glowAt(glow, QPointF(r.center().x(), r.bottom()), r.width() * 0.5, r.height() * 0.6);
    fillWithin(p, body, gathered.brush, gathered.reach);

    outline(p, body, withAlpha(tone(base, -0.5), 230));

    // The gloss: a bright rounded band over the top half, fading downwards.
    const double inset = std::max(2.0, radius * 0.45);
    const QRectF gloss(r.left() + inset, r.top() + 1.0, r.width() - 2 * inset, r.height() * 0.46);
    QLinearGradient shine = vertical(gloss);
    shine.setColorAt(0.0, QColor(255, 255, 255, 235));
    shine.setColorAt(1.0, QColor(255, 255, 255, 50));
    p.fillPath(roundedRect(gloss, gloss.height() * 0.5), shine);
}

void paintGlass(QPainter& p, const QSize& size, const QColor& base)
{
    const QRectF r = bodyRect(size);
    const double radius = r.height() * 0.3;
    const QPainterPath body = roundedRect(r, radius);
    dropShadow(p, body, 40);

    QLinearGradient fill = vertical(r);
    fill.setColorAt(0.0, withAlpha(tone(base, -0.15), 150));
    fill.setColorAt(1.0, withAlpha(tone(base, 0.1), 215));
    p.fillPath(body, fill);

    QRadialGradient glow(QPointF(0, 0), 1.0);
    glow.setColorAt(0.0, withAlpha(tone(base, 0.75), 190));
    glow.setColorAt(1.0, withAlpha(tone(base, 0.75), 0));
    const Glow gathered =
        glowAt(glow, QPointF(r.center().x(), r.bottom()), r.width() * 0.45, r.height() * 0.55);
    fillWithin(p, body, gathered.brush, gathered.reach);

    // A reflection with a crisp horizon across the middle is what reads as glass.
    QPainterPath upper;
    upper.addRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.5));
    const QPainterPath reflection = body.intersected(upper);
    QLinearGradient shine = vertical(upper.boundingRect());
    shine.setColorAt(0.0, QColor(255, 255, 255, 170));
    shine.setColorAt(1.0, QColor(255, 255, 255, 55));
    p.fillPath(reflection, shine);

    p.strokePath(roundedRect(r.adjusted(1, 1, -1, -1), radius - 1), QPen(QColor(255, 255, 255, 130), 1.0));
    outline(p, body, withAlpha(tone(base, -0.55), 220));
}

void paintMetal(QPainter& p, const QSize& size, int scale, const QColor& base, const SurfaceBand& grain)
{
    const QRectF r = bodyRect(size);
    const double radius = 5.0;
    const QPainterPath body = roundedRect(r, radius);
    dropShadow(p, body, 60, opaqueMiddle(p, r, radius, true)); // the grain is opaque

    p.fillPath(body, surfaceBrush(grain.rows, scale, grain.firstRow));

    // Broad soft reflections of a brushed surface: bright above, a dip below
    // the middle, a lift at the bottom edge.
    QLinearGradient sheen = vertical(r);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 10));
    sheen.setColorAt(0.7, QColor(0, 0, 0, 35));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 40));
    p.fillPath(body, sheen);

    QLinearGradient bevel = vertical(r);
    bevel.setColorAt(0.0, QColor(255, 255, 255, 220));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 40));
    bevel.setColorAt(1.0, QColor(0, 0, 0, 60));
    p.strokePath(roundedRect(r.adjusted(1, 1, -1, -1), radius - 1), QPen(QBrush(bevel), 1.0));
    outline(p, body, withAlpha(tone(base, -0.6), 235));
}

// Pixel-aligned raised bevel: a dark frame, then two rings lit from top left.
void paintBevel(QPainter& p, const QSize& size, const QColor& base, bool pressed)
{
    const int w = size.width();
    const int h = size.height();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0.0, tone(base, 0.18));
    fill.setColorAt(1.0, tone(base, -0.1));
    p.fillRect(QRect(0, 0, w, h), fill);

    auto ring = [&](int inset, const QColor& light, const QColor& dark) {
        const int right = w - 1 - inset;
        const int bottom = h - 1 - inset;
        p.fillRect(QRect(inset, inset, right - inset, 1), light);
        p.fillRect(QRect(inset, inset, 1, bottom - inset), light);
        p.fillRect(QRect(inset, bottom, right - inset + 1, 1), dark);
        p.fillRect(QRect(right, inset, 1, bottom - inset + 1), dark);
    };
    ring(0, tone(base, -0.35), tone(base, -0.75));
    if (pressed) {
        // Sunken: the light falls on the lower right rings instead.
        ring(1, tone(base, -0.45), tone(base, 0.75));
        ring(2, tone(base, -0.22), tone(base, 0.4));
    } else {
        ring(1, tone(base, 0.75), tone(base, -0.45));
        ring(2, tone(base, 0.4), tone(base, -0.22));
    }
}

void paintFlat(QPainter& p, const QSize& size, const QColor& base, bool pressed)
{
    const QRectF r(0, 0, size.width(), size.height());
    const double radius = 4.0;
    // A darker lip under the face gives just enough depth to look pressable.
    p.fillPath(roundedRect(r, radius), tone(base, -0.22));
    // Held down, the face sinks onto its lip.
    const QRectF face = pressed ? r.adjusted(0, 2, 0, -1) : r.adjusted(0, 0, 0, -3);
    p.fillPath(roundedRect(face, radius), base);
    QLinearGradient soft = vertical(face);
    soft.setColorAt(0.0, QColor(255, 255, 255, 28));
    soft.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(roundedRect(face, radius), soft);
}

void paintPill(QPainter& p, const QSize& size, const QColor& base)
{
    const QRectF r = bodyRect(size);
    const QPainterPath body = roundedRect(r, r.height() / 2);
    dropShadow(p, body, 60, opaqueMiddle(p, r, r.height() / 2, base.alpha() == 255));

    QLinearGradient rim = vertical(r);
    rim.setColorAt(0.0, tone(base, -0.2));
    rim.setColorAt(1.0, tone(base, -0.4));
    p.fillPath(body, rim);

    const double inset = std::max(1.0, r.height() * 0.035);
    const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
    QLinearGradient satin = vertical(inner);
    satin.setColorAt(0.0, tone(base, 0.45));
    satin.setColorAt(0.5, base);
    satin.setColorAt(0.51, tone(base, -0.06));
    satin.setColorAt(1.0, tone(base, 0.12));
    p.fillPath(roundedRect(inner, inner.height() / 2), satin);

    const QRectF gloss(inner.left() + inner.height() * 0.35, inner.top() + 1.0,
                       inner.width() - inner.height() * 0.7, inner.height() * 0.4);
    QLinearGradient shine = vertical(gloss);
    shine.setColorAt(0.0, QColor(255, 255, 255, 190));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(roundedRect(gloss, gloss.height() / 2), shine);
    outline(p, body, withAlpha(tone(base, -0.55), 200));
}

void paintTexture(QPainter& p, const QSize& size, int scale, const SurfaceBand& surface)
{
    const QRectF r = bodyRect(size);
    const double radius = 4.0;
    const QPainterPath body = roundedRect(r, radius);
    dropShadow(p, body, 70, opaqueMiddle(p, r, radius, true)); // the surface is opaque
    p.fillPath(body, surfaceBrush(surface.rows, scale, surface.firstRow));

    QLinearGradient light = vertical(r);
    light.setColorAt(0.0, QColor(255, 255, 255, 45));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 45));
    p.fillPath(body, light);

    // A raised plaque: lit edge at the top left, shaded at the bottom right.
    QLinearGradient bevel(r.topLeft(), r.bottomRight());
    bevel.setColorAt(0.0, QColor(255, 255, 255, 150));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 30));
    bevel.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.strokePath(roundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1), QPen(QBrush(bevel), 2.0));
    outline(p, body, QColor(0, 0, 0, 170));
}

SurfaceSize surfaceSize(const StyleDrawing& drawing)
{
    return {drawing.size.width(), drawing.size.height(), drawing.scale};
}

// The surface a metal or a texture lays on its body, in the body's colour,
// drawn before the body is painted; none for the other finishes.
SurfaceDrawer surfaceFor(const StyleSpec& style, const StyleDrawing& drawing, const QColor& base)
{
    const SurfaceSize size = surfaceSize(drawing);
    const std::uint32_t seed = seedFor(style.name);
    switch (style.finish) {
    case Finish::Metal:
        return makeBrushedGrain(base, size, seed);
    case Finish::Texture: {
        SurfaceDrawer texture = makeTexture(style.texture, size, seed);
        const QColor own = QColor::fromRgb(style.color);
        if (base.rgb() == own.rgb()) {
            return texture;
        }
        return [texture = std::move(texture), own, base](DeviceRows rows) {
            return tintedSurface(texture(rows), own, base, rows.alone);
        };
    }
    default:
        return {};
    }
}

QImage drawnRows(const SurfaceDrawer& surface, DeviceRows rows)
{
    return surface ? surface(rows) : QImage();
}

void paintFinish(QPainter& p, const StyleSpec& style, const StyleDrawing& drawing, const QColor& base,
                 const SurfaceBand& surface)
{
    const QSize size = drawing.size;
    const bool pressed = drawing.state == StyleState::Pressed;
    switch (style.finish) {
    case Finish::Gel:
        paintGel(p, size, base);
        break;
    case Finish::Glass:
        paintGlass(p, size, base);
        break;
    case Finish::Metal:
        paintMetal(p, size, drawing.scale, base, surface);
        break;
    case Finish::Bevel:
        paintBevel(p, size, base, pressed);
        break;
    case Finish::Flat:
        paintFlat(p, size, base, pressed);
        break;
    case Finish::Pill:
        paintPill(p, size, base);
        break;
    case Finish::Texture:
        paintTexture(p, size, drawing.scale, surface);
        break;
    case Finish::Outline:
        paintOutline(p, size, base, pressed);
        break;
    case Finish::Round:
        paintRound(p, size, base, pressed);
        break;
    case Finish::Raised:
        paintRaised(p, size, base, pressed);
        break;
    }
}

} // namespace

StyleDrawing ownDrawing(const StyleSpec& style, int scale)
{
    return {QSize(style.width, style.height), QColor::fromRgb(style.color), scale};
}

void paintStyleOn(QPainter& p, const StyleSpec& style, const StyleDrawing& drawing)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = stateColor(drawing.tint.toRgb(), drawing);
    const DeviceRows all = DeviceRows::all(surfaceSize(drawing));
    paintFinish(p, style, drawing, base, {drawnRows(surfaceFor(style, drawing, base), all), 0});
}

QImage styleSurface(const StyleSpec& style, const StyleDrawing& drawing)
{
    return drawnRows(surfaceFor(style, drawing, stateColor(drawing.tint.toRgb(), drawing)),
                     DeviceRows::all(surfaceSize(drawing)));
}

bool hasSurface(const StyleSpec& style)
{
    return style.finish == Finish::Metal || style.finish == Finish::Texture;
}

QImage paintStyle(const StyleSpec& style, const StyleDrawing& drawing)
{
    // Every shape is laid out at 1x and drawn through the painter's scale, so
    // a 2x picture is the same button drawn at twice the resolution.
    const int scale = drawing.scale;
    const QColor base = stateColor(drawing.tint.toRgb(), drawing);
    QImage image(drawing.size * scale, QImage::Format_ARGB32_Premultiplied);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const SurfaceDrawer surface = surfaceFor(style, drawing, base);
    const PictureTiles tiles(image.size(),
                             hasSurface(style) ? PictureTiles::surfaceCut : PictureTiles::shapeCut);
    // Always painted on the pool's threads. Qt hands the spans of each fill
    // made outside the pool to it and waits, which on a busy machine costs
    // more than the fill itself, and its shared-out fills can differ from its
    // own by a level here and there: painted on the pool, a style gives the
    // same pixels from any caller at any load. A large picture's tiles are
    // painted side by side there, each with its own rows of the surface, drawn
    // there too, while they are fresh in the cache: the whole surface of a
    // large picture would be as many megabytes again, copied in once more.
    forEachPiece(
        tiles.count(),
        [&](int tile) {
            const QRect rows = tiles.rowsOf(tile);
            std::memset(bits + rows.top() * stride, 0, std::size_t(stride) * rows.height());
            // Each tile paints the whole picture through a clip of its own rows,
            // so every shape and gradient is laid on the same pixels as in one
            // go (whole rows: a gradient is worked out along each span from its
            // start), and no painter touches another's rows.
            QImage picture(bits, image.width(), image.height(), stride, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&picture);
            if (tiles.count() > 1) {
                p.setClipRect(rows);
            }
            if (scale != 1) {
                p.scale(scale, scale);
            }
            p.setRenderHint(QPainter::Antialiasing);
            const DeviceRows surfaceRows{rows.top(), rows.top() + rows.height(), tiles.count() > 1};
            paintFinish(p, style, drawing, base, {drawnRows(surface, surfaceRows), surfaceRows.first});
        },
        Caller::LeavesToThePool);
    // In place: a large picture spares the second buffer and the pages it
    // would take fresh from the system.
    image.convertTo(QImage::Format_ARGB32);
    return image;
}

QMargins captionPadding(const StyleSpec& style, const QSize& size)
{
    const double body = size.height() - 2.0;
    double corner = 4.0;
    int bottom = 4; // the drop shadow's row and a little air
    switch (style.finish) {
    case Finish::Gel:
        corner = body * 0.32;
        break;
    case Finish::Glass:
        corner = body * 0.3;
        break;
    case Finish::Pill:
        corner = body / 2;
        break;
    case Finish::Metal:
        corner = 5.0;
        break;
    case Finish::Flat:
        bottom = 6; // the lip under the face
        break;
    case Finish::Bevel:
    case Finish::Texture:
        break;
    case Finish::Outline:
        return outlinePadding(size);
    case Finish::Round:
        return roundPadding(size);
    case Finish::Raised:
        return raisedPadding(size);
    }
    // A line may come halfway into a rounded end before it looks cramped.
    const int side = 8 + static_cast<int>(std::lround(corner * 0.5));
    return {side, 4, side, bottom};
}

QImage paintStyle(const StyleSpec& style, int scale)
{
    return paintStyle(style, ownDrawing(style, scale));
}

} // namespace styles
