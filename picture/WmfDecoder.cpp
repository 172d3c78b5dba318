// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// WMF: libwmf's player reads the records and calls a drawing device of our
// own that paints with QPainter (filled shapes, antialiasing, text in the
// face the file names as fontconfig resolves it).

#include "picture/MetafileDecoder.h"
#include "picture/PictureLimits.h"
#include "picture/SymbolEncoding.h"
#include "picture/WmfPlayback.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace picture {

namespace {

// Everything the device callbacks reach through API->device_data.
struct WmfCanvas
{
    QImage image;
    QPainter painter;
    wmfD_Rect bounds{}; // the player's coordinates of the picture's corners
    double scaleX = 1;
    double scaleY = 1;
    const FontSupport* needFonts = nullptr;
    // Every bitmap the player asked us to read, alive until the end: the
    // player copies bitmap handles into brushes and may use a copy after it
    // has freed the original, so a handle is trusted only when it is one of
    // these.
    std::vector<std::unique_ptr<QImage>> bitmaps;
    // Every font the player made. A damaged file can select another kind of
    // object as the font; only these are read as fonts.
    std::vector<const wmfFont*> fonts;
    const WmfMemory* memory = nullptr;

    std::optional<QString> faceName(const wmfFont* font) const
    {
        const std::optional<std::string_view> name = memory ? memory->string(font->lfFaceName) : std::nullopt;
        return name ? std::optional(QString::fromLatin1(name->data(), qsizetype(name->size())))
                    : std::nullopt;
    }

    bool isFont(const wmfFont* font) const
    {
        return std::find(fonts.begin(), fonts.end(), font) != fonts.end();
    }

    const QImage* bitmap(const void* handle) const
    {
        for (const std::unique_ptr<QImage>& owned : bitmaps) {
            if (owned.get() == handle) {
                return owned.get();
            }
        }
        return nullptr;
    }

    void fontsNeeded() const
    {
        if (needFonts && *needFonts) {
            (*needFonts)();
        }
    }
    qint64 allocated = 0; // bytes libwmf holds through our allocator

    QPointF map(const wmfD_Coord& p) const
    {
        return {(double(p.x) - bounds.TL.x) * scaleX, (double(p.y) - bounds.TL.y) * scaleY};
    }
    double width(double w) const { return w * scaleX; }
    double height(double h) const { return h * scaleY; }
};

WmfCanvas* canvasOf(wmfAPI* api)
{
    return static_cast<WmfCanvas*>(api->device_data);
}

// ---- pens, brushes, fonts ----------------------------------------------------

QColor color(const wmfRGB* rgb)
{
    return QColor(rgb->r, rgb->g, rgb->b);
}

QPen penFor(const WmfCanvas& canvas, wmfDC* dc)
{
    wmfPen* pen = WMF_DC_PEN(dc);
    const unsigned style = WMF_PEN_STYLE(pen);
    if (style == PS_NULL) {
        return Qt::NoPen;
    }
    QPen qpen(color(WMF_PEN_COLOR(pen)));
    // A zero-width pen is one device pixel wide, whatever the scale.
    const double width = canvas.width(WMF_PEN_WIDTH(pen));
    qpen.setWidthF(std::max(1.0, width));
    switch (style) {
    case PS_DASH:
        qpen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
    case PS_ALTERNATE:
        qpen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        qpen.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        qpen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        qpen.setStyle(Qt::SolidLine);
        break;
    }
    switch (WMF_PEN_ENDCAP(pen)) {
    case PS_ENDCAP_SQUARE:
        qpen.setCapStyle(Qt::SquareCap);
        break;
    case PS_ENDCAP_FLAT:
        qpen.setCapStyle(Qt::FlatCap);
        break;
    default:
        qpen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (WMF_PEN_JOIN(pen)) {
    case PS_JOIN_BEVEL:
        qpen.setJoinStyle(Qt::BevelJoin);
        break;
    case PS_JOIN_MITER:
        qpen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        qpen.setJoinStyle(Qt::RoundJoin);
        break;
    }
    return qpen;
}

QBrush brushFor(const WmfCanvas& canvas, wmfDC* dc)
{
    wmfBrush* brush = WMF_DC_BRUSH(dc);
    const QColor colorOfBrush = color(WMF_BRUSH_COLOR(brush));
    switch (WMF_BRUSH_STYLE(brush)) {
    case BS_NULL:
        return Qt::NoBrush;
    case BS_HATCHED:
        switch (WMF_BRUSH_HATCH(brush)) {
        case HS_HORIZONTAL:
            return QBrush(colorOfBrush, Qt::HorPattern);
        case HS_VERTICAL:
            return QBrush(colorOfBrush, Qt::VerPattern);
        case HS_FDIAGONAL:
            return QBrush(colorOfBrush, Qt::BDiagPattern);
        case HS_BDIAGONAL:
            return QBrush(colorOfBrush, Qt::FDiagPattern);
        case HS_CROSS:
            return QBrush(colorOfBrush, Qt::CrossPattern);
        default:
            return QBrush(colorOfBrush, Qt::DiagCrossPattern);
        }
    case BS_PATTERN:
    case BS_DIBPATTERN:
        if (const QImage* pattern = canvas.bitmap(WMF_BRUSH_BITMAP(brush)->data)) {
            return QBrush(*pattern);
        }
        return QBrush(colorOfBrush);
    default:
        return QBrush(colorOfBrush);
    }
}

Qt::FillRule fillRule(wmfDC* dc)
{
    return WMF_DC_POLYFILL(dc) == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

// Sets pen and brush; false when there is nothing to draw.
bool prepare(WmfCanvas& canvas, wmfDC* dc, bool fill, bool stroke)
{
    if (!canvas.painter.isActive()) {
        return false;
    }
    const QBrush brush = fill ? brushFor(canvas, dc) : QBrush(Qt::NoBrush);
    const QPen pen = stroke ? penFor(canvas, dc) : QPen(Qt::NoPen);
    canvas.painter.setBrush(brush);
    canvas.painter.setPen(pen);
    // Fills alone are drawn hard-edged, as the format's own renderer does:
    // shapes laid edge to edge (a gradient made of bands) would otherwise
    // show the ground through antialiased seams.
    canvas.painter.setRenderHint(QPainter::Antialiasing, pen.style() != Qt::NoPen);
    // A hatch's gaps show the background colour when the mode is opaque.
    canvas.painter.setBackgroundMode(WMF_DC_OPAQUE(dc) ? Qt::OpaqueMode : Qt::TransparentMode);
    canvas.painter.setBackground(color(WMF_DC_BACKGROUND(dc)));
    return brush.style() != Qt::NoBrush || pen.style() != Qt::NoPen;
}

// The font the file names, or Arial where the player's font is not one.
QFont fontFor(const WmfCanvas& canvas, const wmfFont* font)
{
    if (!font || !canvas.isFont(font)) {
        return QFont(QStringLiteral("Arial"));
    }
    const std::optional<QString> face = canvas.faceName(font);
    QFont qfont(face && !face->isEmpty() ? *face : QStringLiteral("Arial"));
    if (font->lfWeight > 0) {
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp(int(font->lfWeight), 1, 1000)));
    }
    qfont.setItalic(font->lfItalic != 0);
    qfont.setUnderline(font->lfUnderline != 0);
    qfont.setStrikeOut(font->lfStrikeOut != 0);
    return qfont;
}

// The text as the font means it: symbol faces encode their signs in byte
// codes. A symbol face that fontconfig finds keeps them, as it draws those
// codes itself; any other face that stands in for it gets the characters.
QString textFor(const WmfCanvas& canvas, const wmfFont* font, const QFont& face, const char* text)
{
    const qsizetype length = qsizetype(strnlen(text, 65536));
    const std::optional<QString> name = font && canvas.isFont(font) ? canvas.faceName(font) : std::nullopt;
    if (name && isSymbolFace(*name)) {
        const QRawFont raw = QRawFont::fromFont(face);
        const bool drawsCodes =
            raw.isValid() && raw.supportsCharacter(QLatin1Char('a')) && !raw.supportsCharacter(QChar(0x03B1));
        if (!drawsCodes) {
            return fromSymbolEncoding(text, length);
        }
    }
    return QString::fromLatin1(text, length);
}

// ---- the device --------------------------------------------------------------

void deviceNothing(wmfAPI*) {}

void deviceBegin(wmfAPI* api)
{
    WmfCanvas& canvas = *canvasOf(api);
    canvas.image.fill(Qt::white);
    canvas.painter.begin(&canvas.image);
    canvas.painter.setRenderHint(QPainter::Antialiasing);
    canvas.painter.setRenderHint(QPainter::TextAntialiasing);
    canvas.painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void deviceEnd(wmfAPI* api)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (canvas.painter.isActive()) {
        canvas.painter.end();
    }
}

void floodFill(wmfAPI*, wmfFlood_t*) {} // rare; a QPainter has no flood fill

void drawPixel(wmfAPI* api, wmfDrawPixel_t* pixel)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!canvas.painter.isActive()) {
        return;
    }
    const QPointF at = canvas.map(pixel->pt);
    canvas.painter.fillRect(QRectF(at, QSizeF(std::max(1.0, canvas.width(pixel->pixel_width)),
                                              std::max(1.0, canvas.height(pixel->pixel_height)))),
                            color(&pixel->color));
}

enum class ArcKind { Ellipse, Open, Pie, Chord };

void drawArc(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind)
{
    WmfCanvas& canvas = *canvasOf(api);
    const bool fill = kind != ArcKind::Open;
    if (!prepare(canvas, arc->dc, fill, true)) {
        return;
    }
    const QRectF box = QRectF(canvas.map(arc->TL), canvas.map(arc->BR)).normalized();
    if (kind == ArcKind::Ellipse) {
        canvas.painter.drawEllipse(box);
        return;
    }
    // Start and end come relative to the centre. They are read in picture
    // coordinates (y down) and the arc runs from start to end with rising
    // angle there, as the other renderers of these files draw it.
    const auto angleOf = [&](const wmfD_Coord& p) {
        return std::atan2(canvas.height(p.y), canvas.width(p.x)) * 180.0 / M_PI;
    };
    const double start = angleOf(arc->start);
    double end = angleOf(arc->end);
    if (end <= start) {
        end += 360.0;
    }
    // Qt counts angles the other way round.
    const double qtStart = -start;
    const double qtSweep = -(end - start);
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(box.center());
        path.arcTo(box, qtStart, qtSweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, qtStart);
        path.arcTo(box, qtStart, qtSweep);
        if (kind == ArcKind::Chord) {
            path.closeSubpath();
        }
    }
    canvas.painter.drawPath(path);
}

void drawPie(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArc(api, arc, ArcKind::Pie);
}
void drawChord(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArc(api, arc, ArcKind::Chord);
}
void drawOpenArc(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArc(api, arc, ArcKind::Open);
}
void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc)
{
    drawArc(api, arc, ArcKind::Ellipse);
}

void drawLine(wmfAPI* api, wmfDrawLine_t* line)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (prepare(canvas, line->dc, false, true)) {
        canvas.painter.drawLine(canvas.map(line->from), canvas.map(line->to));
    }
}

QPolygonF polygonOf(const WmfCanvas& canvas, const wmfD_Coord* points, int count)
{
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) {
        polygon.append(canvas.map(points[i]));
    }
    return polygon;
}

void polyLine(wmfAPI* api, wmfPolyLine_t* line)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (line->count >= 2 && prepare(canvas, line->dc, false, true)) {
        canvas.painter.drawPolyline(polygonOf(canvas, line->pt, line->count));
    }
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* line)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (line->count >= 2 && prepare(canvas, line->dc, true, true)) {
        canvas.painter.drawPolygon(polygonOf(canvas, line->pt, line->count), fillRule(line->dc));
    }
}

void drawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* poly)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!prepare(canvas, poly->dc, true, true)) {
        return;
    }
    QPainterPath path;
    path.setFillRule(fillRule(poly->dc));
    for (int i = 0; i < poly->npoly; ++i) {
        if (poly->pt[i] && poly->count[i] >= 2) {
            QPolygonF polygon = polygonOf(canvas, poly->pt[i], poly->count[i]);
            polygon.append(polygon.constFirst());
            path.addPolygon(polygon);
        }
    }
    canvas.painter.drawPath(path);
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* rect)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!prepare(canvas, rect->dc, true, true)) {
        return;
    }
    const QRectF box = QRectF(canvas.map(rect->TL), canvas.map(rect->BR)).normalized();
    if (rect->width > 0 || rect->height > 0) {
        canvas.painter.drawRoundedRect(box, canvas.width(rect->width) / 2, canvas.height(rect->height) / 2);
    } else {
        canvas.painter.drawRect(box);
    }
}

void ropDraw(wmfAPI* api, wmfROP_Draw_t* rop)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!canvas.painter.isActive()) {
        return;
    }
    const QRectF box = QRectF(canvas.map(rop->TL), canvas.map(rop->BR)).normalized();
    switch (rop->ROP) {
    case BLACKNESS:
        canvas.painter.fillRect(box, Qt::black);
        break;
    case WHITENESS:
        canvas.painter.fillRect(box, Qt::white);
        break;
    case PATCOPY:
        canvas.painter.fillRect(box, brushFor(canvas, rop->dc));
        break;
    default:
        break; // inverting operations have no sound meaning on a fresh picture
    }
}

// Bitmaps inside the metafile are DIBs without the file header.
void bmpRead(wmfAPI* api, wmfBMP_Read_t* read)
{
    read->bmp.data = nullptr;
    read->bmp.width = 0;
    read->bmp.height = 0;
    if (!read->buffer || read->length < 12 || read->length > limits::maxFileBytes) {
        return;
    }
    QByteArray file("BM");
    const quint32 total = quint32(14 + read->length);
    const quint32 infoSize = qFromLittleEndian<quint32>(read->buffer);
    file.append(reinterpret_cast<const char*>(&total), 4); // little-endian hosts only
    file.append(QByteArray(4, '\0'));
    // The pixels follow the header and the palette; leave Qt to find them
    // from the header and give the start as right after the info header.
    const quint32 offset = quint32(14 + infoSize);
    file.append(reinterpret_cast<const char*>(&offset), 4);
    file.append(reinterpret_cast<const char*>(read->buffer), static_cast<qsizetype>(read->length));
    QImage image;
    if (!image.loadFromData(file, "BMP") || !limits::sizeAllowed(image.width(), image.height()) ||
        image.width() > 65535 || image.height() > 65535) {
        return;
    }
    WmfCanvas& canvas = *canvasOf(api);
    canvas.bitmaps.push_back(std::make_unique<QImage>(std::move(image)));
    read->bmp.width = static_cast<U16>(canvas.bitmaps.back()->width());
    read->bmp.height = static_cast<U16>(canvas.bitmaps.back()->height());
    read->bmp.data = canvas.bitmaps.back().get();
}

// The bitmaps stay with the canvas (see WmfCanvas::bitmaps).
void bmpFree(wmfAPI*, wmfBMP* bmp)
{
    bmp->data = nullptr;
}

void bmpDraw(wmfAPI* api, wmfBMP_Draw_t* draw)
{
    WmfCanvas& canvas = *canvasOf(api);
    const QImage* owned = canvas.bitmap(draw->bmp.data);
    if (!canvas.painter.isActive() || !owned) {
        return;
    }
    const QImage& bitmap = *owned;
    const QRect source(draw->crop.x, draw->crop.y, draw->crop.w, draw->crop.h);
    const QPointF at = canvas.map(draw->pt);
    const QRectF target(at, QSizeF(canvas.width(draw->pixel_width * draw->crop.w),
                                   canvas.height(draw->pixel_height * draw->crop.h)));
    canvas.painter.drawImage(target.normalized(), bitmap, source);
}

void drawText(wmfAPI* api, wmfDrawText_t* text)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!canvas.painter.isActive() || !text->str || !*text->str) {
        return;
    }
    canvas.fontsNeeded();
    const wmfFont* font = WMF_DC_FONT(text->dc);
    QFont qfont = fontFor(canvas, font);
    const double pixelHeight = std::abs(canvas.height(text->font_height));
    if (pixelHeight < 0.5 || pixelHeight > limits::maxSide) {
        return;
    }
    const QString string = textFor(canvas, font, qfont, text->str);
    // The height the player gives is the character cell's (ascent plus
    // descent), as Windows takes a positive font height; Qt sizes the em.
    qfont.setPixelSize(1000);
    const QFontMetricsF cell(qfont);
    const double cellPerEm = cell.height() > 0 ? cell.height() / 1000.0 : 1.0;
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelHeight / cellPerEm))));
    QPainter& painter = canvas.painter;
    painter.save();
    // The box behind the text is drawn here when the mode asks for one; Qt's
    // own background mode, left from the last shape, must not add another.
    painter.setBackgroundMode(Qt::TransparentMode);
    if (WMF_DC_OPAQUE(text->dc)) {
        QPolygonF box;
        box << canvas.map(text->bbox.TL) << canvas.map(text->bbox.TR) << canvas.map(text->bbox.BR)
            << canvas.map(text->bbox.BL);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(WMF_DC_BACKGROUND(text->dc)));
        painter.drawPolygon(box);
    }
    painter.setFont(qfont);
    painter.setPen(color(WMF_DC_TEXTCOLOR(text->dc)));
    painter.translate(canvas.map(text->pt));
    if (canvas.isFont(font) && font->lfEscapement != 0) {
        painter.rotate(-font->lfEscapement / 10.0);
    }
    painter.drawText(QPointF(0, 0), string);
    painter.restore();
}

void userDataNothing(wmfAPI*, wmfUserData_t*) {}

void regionPaint(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!canvas.painter.isActive()) {
        return;
    }
    const QBrush brush = brushFor(canvas, rects->dc);
    for (unsigned i = 0; i < rects->count; ++i) {
        canvas.painter.fillRect(QRectF(canvas.map(rects->TL[i]), canvas.map(rects->BR[i])).normalized(),
                                brush);
    }
}

void regionFrame(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!canvas.painter.isActive()) {
        return;
    }
    const QBrush brush = brushFor(canvas, rects->dc);
    const double w = std::max(1.0, canvas.width(rects->width));
    const double h = std::max(1.0, canvas.height(rects->height));
    for (unsigned i = 0; i < rects->count; ++i) {
        const QRectF box = QRectF(canvas.map(rects->TL[i]), canvas.map(rects->BR[i])).normalized();
        canvas.painter.fillRect(QRectF(box.left(), box.top(), box.width(), h), brush);
        canvas.painter.fillRect(QRectF(box.left(), box.bottom() - h, box.width(), h), brush);
        canvas.painter.fillRect(QRectF(box.left(), box.top(), w, box.height()), brush);
        canvas.painter.fillRect(QRectF(box.right() - w, box.top(), w, box.height()), brush);
    }
}

void regionClip(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    WmfCanvas& canvas = *canvasOf(api);
    if (!canvas.painter.isActive()) {
        return;
    }
    if (rects->count == 0) {
        canvas.painter.setClipping(false);
        return;
    }
    QPainterPath clip;
    for (unsigned i = 0; i < rects->count; ++i) {
        clip.addRect(QRectF(canvas.map(rects->TL[i]), canvas.map(rects->BR[i])).normalized());
    }
    canvas.painter.setClipPath(clip);
}

// Text widths for the player's alignment (centred and right-aligned text),
// in the named face.
float stringWidth(wmfAPI* api, wmfFont* font, char* text)
{
    if (!text) {
        return 0;
    }
    WmfCanvas* canvas = canvasOf(api);
    if (!canvas) {
        return 0;
    }
    canvas->fontsNeeded();
    QFont qfont = fontFor(*canvas, font);
    qfont.setPixelSize(1000);
    const QFontMetricsF metrics(qfont);
    // Per unit of cell height, the height drawText below is given.
    return metrics.height() > 0
               ? static_cast<float>(metrics.horizontalAdvance(textFor(*canvas, font, qfont, text)) /
                                    metrics.height())
               : 0.0f;
}

void mapFont(wmfAPI* api, wmfFont* font)
{
    if (WmfCanvas* canvas = canvasOf(api)) {
        canvas->fonts.push_back(font);
    }
}

void installDevice(wmfAPI* api)
{
    auto* functions = static_cast<wmfFunctionReference*>(api->function_reference);
    functions->device_open = deviceNothing;
    functions->device_close = deviceNothing;
    functions->device_begin = deviceBegin;
    functions->device_end = deviceEnd;
    functions->flood_interior = floodFill;
    functions->flood_exterior = floodFill;
    functions->draw_pixel = drawPixel;
    functions->draw_pie = drawPie;
    functions->draw_chord = drawChord;
    functions->draw_arc = drawOpenArc;
    functions->draw_ellipse = drawEllipse;
    functions->draw_line = drawLine;
    functions->poly_line = polyLine;
    functions->draw_polygon = drawPolygon;
    functions->draw_polypolygon = drawPolyPolygon;
    functions->draw_rectangle = drawRectangle;
    functions->rop_draw = ropDraw;
    functions->bmp_draw = bmpDraw;
    functions->bmp_read = bmpRead;
    functions->bmp_free = bmpFree;
    functions->draw_text = drawText;
    functions->udata_init = userDataNothing;
    functions->udata_copy = userDataNothing;
    functions->udata_set = userDataNothing;
    functions->udata_free = userDataNothing;
    functions->region_frame = regionFrame;
    functions->region_paint = regionPaint;
    functions->region_clip = regionClip;

    auto* fonts = static_cast<wmfFontData*>(wmf_malloc(api, sizeof(wmfFontData)));
    if (fonts) {
        fonts->map = mapFont;
        fonts->stringwidth = stringWidth;
        fonts->user_data = nullptr;
    }
    api->font_data = fonts;
}

} // namespace

LoadedPicture decodeWmf(const QByteArray& bytes, const FontSupport& needFonts)
{
    WmfMemory memory;
    WmfCanvas canvas;
    canvas.needFonts = &needFonts;
    canvas.memory = &memory;
    WmfDevice device;
    device.install = installDevice;
    device.data = &canvas;
    device.prepare = [&canvas](int width, int height, const wmfD_Rect& bounds) {
        canvas.bounds = bounds;
        canvas.scaleX = double(width) / (double(bounds.BR.x) - bounds.TL.x);
        canvas.scaleY = double(height) / (double(bounds.BR.y) - bounds.TL.y);
        canvas.image = QImage(width, height, QImage::Format_RGB32);
        return !canvas.image.isNull();
    };
    const WmfPlayed played =
        playWmf(std::string_view(bytes.constData(), size_t(bytes.size())), memory, device);
    if (canvas.painter.isActive()) {
        canvas.painter.end();
    }
    if (played.refusal) {
        return LoadedPicture::refused(QString::fromLatin1(played.refusal));
    }
    return {std::move(canvas.image), QString()};
}

} // namespace picture
