// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/SvgCanvas.h"

#include <QPainter>
#include <QPixmap>

namespace vector {

namespace {

QColor inked(const QColor& ink, const QColor& colour)
{
    QColor result = ink;
    result.setAlphaF(ink.alphaF() * colour.alphaF());
    return result;
}

// The gradient brush with each stop's colour mapped, its shape and transform
// as they were.
template <typename MapColour>
QBrush withStopsMapped(const QBrush& brush, const QGradient& gradient, MapColour mapColour)
{
    QGradient recoloured = gradient;
    QGradientStops stops = gradient.stops();
    for (QGradientStop& stop : stops) {
        stop.second = mapColour(stop.second);
    }
    recoloured.setStops(stops);
    QBrush result(recoloured);
    result.setTransform(brush.transform());
    return result;
}

// The brush in the ink's colour, its shape, pattern and transform as they
// were; a texture is left as it is.
QBrush inked(const QColor& ink, const QBrush& brush)
{
    if (const QGradient* gradient = brush.gradient()) {
        return withStopsMapped(brush, *gradient, [&](const QColor& colour) { return inked(ink, colour); });
    }
    if (brush.style() == Qt::NoBrush || brush.style() == Qt::TexturePattern) {
        return brush;
    }
    QBrush result = brush;
    result.setColor(inked(ink, brush.color()));
    return result;
}

using Shade = std::function<QRgb(QRgb)>;

QColor shaded(const Shade& shade, const QColor& colour)
{
    QColor result = QColor::fromRgba(shade(colour.rgba()));
    result.setAlphaF(colour.alphaF());
    return result;
}

QImage shaded(const Shade& shade, const QImage& picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            row[x] = shade(row[x]);
        }
    }
    return result;
}

QBrush shaded(const Shade& shade, const QBrush& brush)
{
    if (const QGradient* gradient = brush.gradient()) {
        return withStopsMapped(brush, *gradient, [&](const QColor& colour) { return shaded(shade, colour); });
    }
    if (brush.style() == Qt::NoBrush) {
        return brush;
    }
    QBrush result = brush;
    if (brush.style() == Qt::TexturePattern) {
        result.setTextureImage(shaded(shade, brush.textureImage()));
    } else {
        result.setColor(shaded(shade, brush.color()));
    }
    return result;
}

} // namespace

// Takes every feature itself, so QPainter hands it shapes, brushes and
// transforms as they were given rather than emulating them in pixels.
class SvgPaintEngine : public QPaintEngine
{
public:
    explicit SvgPaintEngine(SvgDocument& document) : QPaintEngine(AllFeatures), m_document(document) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void setInk(const std::optional<QColor>& ink) { m_ink = ink; }
    void setShade(const Shade& shade) { m_shade = shade; }

    void drawPath(const QPainterPath& path) override
    {
        QByteArray fillRule;
        if (path.fillRule() == Qt::OddEvenFill && subpathCount(path) > 1) {
            fillRule = " fill-rule=\"evenodd\"";
        }
        m_document.addShape("<path d=\"" + svgPathData(path) + '"' + fillRule + look() + "/>");
    }

    void drawRects(const QRectF* rects, int count) override
    {
        const QByteArray attributes = look();
        for (int i = 0; i < count; ++i) {
            const QRectF& r = rects[i];
            m_document.addShape("<rect x=\"" + svgNumber(r.x()) + "\" y=\"" + svgNumber(r.y()) +
                                "\" width=\"" + svgNumber(r.width()) + "\" height=\"" +
                                svgNumber(r.height()) + '"' + attributes + "/>");
        }
    }

    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) {
            path.closeSubpath();
        }
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        // A polyline is never filled, whatever the brush.
        m_noFill = mode == PolylineMode;
        drawPath(path);
        m_noFill = false;
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        QImage part = sr == QRectF(image.rect()) ? image : image.copy(sr.toAlignedRect());
        if (m_shade) {
            part = shaded(m_shade, part);
        }
        m_document.addShape("<image x=\"" + svgNumber(r.x()) + "\" y=\"" + svgNumber(r.y()) + "\" width=\"" +
                            svgNumber(r.width()) + "\" height=\"" + svgNumber(r.height()) +
                            "\" preserveAspectRatio=\"none\"" + placement() + " xlink:href=\"" +
                            m_document.pictureAddress(part) + "\"/>");
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override
    {
        drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
    }

private:
    static int subpathCount(const QPainterPath& path)
    {
        int count = 0;
        for (int i = 0; i < path.elementCount(); ++i) {
            count += path.elementAt(i).isMoveTo() ? 1 : 0;
        }
        return count;
    }

    // Transform, clip, opacity and edge treatment of the painter's state.
    QByteArray placement()
    {
        const QPainter* p = painter();
        QByteArray attributes = svgTransform(p->worldTransform());
        if (p->hasClipping()) {
            attributes += " clip-path=\"url(#" + m_document.clip(p->clipPath()) + ")\"";
        }
        if (p->opacity() < 1.0) {
            attributes += " opacity=\"" + svgNumber(p->opacity()) + '"';
        }
        if (!p->testRenderHint(QPainter::Antialiasing)) {
            attributes += " shape-rendering=\"crispEdges\"";
        }
        if (p->compositionMode() != QPainter::CompositionMode_SourceOver) {
            m_document.refuse(QStringLiteral("a drawing that blends other than over what lies below"));
        }
        return attributes;
    }

    // Fill and stroke of the painter's state, then its placement.
    QByteArray look()
    {
        const QPainter* p = painter();
        QByteArray attributes =
            m_noFill ? QByteArray(" fill=\"none\"") : m_document.paint("fill", inkedIfSet(p->brush()));
        const QPen pen = p->pen();
        if (pen.style() != Qt::NoPen) {
            if (pen.style() != Qt::SolidLine) {
                m_document.refuse(QStringLiteral("a dashed line"));
            }
            attributes += m_document.paint("stroke", inkedIfSet(pen.brush()));
            attributes += " stroke-width=\"" + svgNumber(pen.widthF() > 0 ? pen.widthF() : 1.0) + '"';
            if (pen.isCosmetic()) {
                attributes += " vector-effect=\"non-scaling-stroke\"";
            }
            switch (pen.capStyle()) {
            case Qt::SquareCap:
                attributes += " stroke-linecap=\"square\"";
                break;
            case Qt::RoundCap:
                attributes += " stroke-linecap=\"round\"";
                break;
            default:
                break;
            }
            switch (pen.joinStyle()) {
            case Qt::BevelJoin:
                attributes += " stroke-linejoin=\"bevel\"";
                break;
            case Qt::RoundJoin:
                attributes += " stroke-linejoin=\"round\"";
                break;
            default:
                attributes += " stroke-miterlimit=\"" + svgNumber(pen.miterLimit()) + '"';
                break;
            }
        }
        return attributes + placement();
    }

    QBrush inkedIfSet(const QBrush& brush) const
    {
        const QBrush inkedBrush = m_ink ? inked(*m_ink, brush) : brush;
        return m_shade ? shaded(m_shade, inkedBrush) : inkedBrush;
    }

    SvgDocument& m_document;
    bool m_noFill = false;
    std::optional<QColor> m_ink;
    Shade m_shade;
};

SvgCanvas::SvgCanvas(SvgDocument& document)
    : m_document(document), m_engine(std::make_unique<SvgPaintEngine>(document))
{
}

SvgCanvas::~SvgCanvas() = default;

QPaintEngine* SvgCanvas::paintEngine() const
{
    return m_engine.get();
}

void SvgCanvas::setInk(const std::optional<QColor>& ink)
{
    m_engine->setInk(ink);
}

void SvgCanvas::setShade(const std::function<QRgb(QRgb)>& shade)
{
    m_engine->setShade(shade);
}

int SvgCanvas::metric(PaintDeviceMetric metric) const
{
    constexpr int dpi = 96;
    const QSize size = m_document.size();
    switch (metric) {
    case PdmWidth:
        return size.width();
    case PdmHeight:
        return size.height();
    case PdmWidthMM:
        return qRound(size.width() * 25.4 / dpi);
    case PdmHeightMM:
        return qRound(size.height() * 25.4 / dpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace vector
