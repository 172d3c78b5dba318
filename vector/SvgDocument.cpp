// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "vector/SvgDocument.h"

#include "vector/SvgPictureCache.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vector {

namespace {

bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QByteArray spread(const QGradient& gradient)
{
    switch (gradient.spread()) {
    case QGradient::ReflectSpread:
        return " spreadMethod=\"reflect\"";
    case QGradient::RepeatSpread:
        return " spreadMethod=\"repeat\"";
    case QGradient::PadSpread:
        break;
    }
    return {};
}

// value, already a whole number of 10^-decimals, written with that many
// decimals at most: without trailing zeros or a point left alone, "-0" as
// "0"; into buffer, which it returns the end of.
char* fixedNumber(char* buffer, char* end, double value, int decimals)
{
    char* last = std::to_chars(buffer, end, value, std::chars_format::fixed, decimals).ptr;
    if (decimals > 0) {
        while (last[-1] == '0') {
            --last;
        }
        if (last[-1] == '.') {
            --last;
        }
    }
    if (last - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
        buffer[0] = '0';
        --last;
    }
    return last;
}

// Room for any double at three decimals.
using NumberBuffer = std::array<char, 330>;

} // namespace

void appendSvgNumber(QByteArray& text, double value)
{
    const double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == 0.0) {
        text += '0';
        return;
    }
    NumberBuffer buffer;
    const char* end = fixedNumber(buffer.data(), buffer.data() + buffer.size(), rounded, 3);
    text.append(buffer.data(), end - buffer.data());
}

QByteArray svgNumber(double value)
{
    QByteArray text;
    appendSvgNumber(text, value);
    return text;
}

QByteArray svgEscaped(const QString& text)
{
    // Most captions are plain ASCII with nothing to escape.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            const char16_t u = c.unicode();
            return u >= 0x20 && u < 0x7f && u != '&' && u != '<' && u != '>' && u != '"' && u != '\'';
        })) {
        return text.toLatin1();
    }
    QString kept;
    kept.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (!allowedInXml(c)) {
            continue;
        }
        switch (c) {
        case '&':
            kept += QLatin1String("&amp;");
            break;
        case '<':
            kept += QLatin1String("&lt;");
            break;
        case '>':
            kept += QLatin1String("&gt;");
            break;
        case '"':
            kept += QLatin1String("&quot;");
            break;
        case '\'':
            kept += QLatin1String("&apos;");
            break;
        default:
            kept += QString::fromUcs4(&c, 1);
        }
    }
    return kept.toUtf8();
}

namespace {

// Path data as short as it reads back the same: coordinates to 1/100 of a
// pixel, relative to the point before (taken rounded, so that errors do not
// add up), without the separators a sign or a second decimal point makes
// needless, and with repeated commands left out.
class PathData
{
public:
    void command(char letter, std::initializer_list<QPointF> points)
    {
        if (letter != m_last || letter == 'm') {
            m_text += letter;
            m_needsSeparator = false;
            m_last = letter == 'm' ? 'l' : letter; // after a move, pairs draw lines
        }
        const QPointF from = m_current;
        for (const QPointF& p : points) {
            const QPointF rounded(std::round(p.x() * 100) / 100, std::round(p.y() * 100) / 100);
            number(rounded.x() - from.x());
            number(rounded.y() - from.y());
            m_current = rounded;
        }
        if (letter == 'm') {
            m_start = m_current;
        }
    }
    void close()
    {
        m_text += 'z';
        m_last = 'z';
        m_current = m_start;
        m_needsSeparator = false;
    }
    QByteArray text() const { return m_text; }

private:
    void number(double value)
    {
        NumberBuffer buffer;
        const char* end =
            fixedNumber(buffer.data(), buffer.data() + buffer.size(), std::round(value * 100) / 100, 2);
        const char* n = buffer.data();
        // A leading zero before the point goes: "0.5" as ".5", "-0.5" as "-.5".
        if (end - n > 1 && n[0] == '0' && n[1] == '.') {
            ++n;
        }
        const bool negative = *n == '-';
        const bool zeroAfterSign = negative && end - n > 2 && n[1] == '0' && n[2] == '.';
        const bool hasPoint = std::find(n, end, '.') != end;
        const bool joins = negative || (*n == '.' && m_lastHadPoint);
        if (m_needsSeparator && !joins) {
            m_text += ' ';
        }
        if (zeroAfterSign) {
            m_text += '-';
            m_text.append(n + 2, end - n - 2);
        } else {
            m_text.append(n, end - n);
        }
        m_lastHadPoint = hasPoint;
        m_needsSeparator = true;
    }

    QByteArray m_text;
    QPointF m_current;
    QPointF m_start;
    char m_last = 0;
    bool m_needsSeparator = false;
    bool m_lastHadPoint = false;
};

} // namespace

QByteArray svgPathData(const QPainterPath& path)
{
    PathData d;
    QPointF subpathStart;
    QPointF current;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (open && current == subpathStart) {
                d.close();
            }
            d.command('m', {e});
            subpathStart = e;
            open = true;
            break;
        case QPainterPath::LineToElement:
            d.command('l', {e});
            break;
        case QPainterPath::CurveToElement:
            d.command('c', {e, path.elementAt(i + 1), path.elementAt(i + 2)});
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        current = path.elementAt(i);
    }
    if (open && path.elementCount() > 1 && current == subpathStart) {
        d.close();
    }
    return d.text();
}

QByteArray svgTransform(const QTransform& t, const char* attribute)
{
    if (t.isIdentity()) {
        return {};
    }
    if (t.type() == QTransform::TxTranslate) {
        return QByteArray(" ") + attribute + "=\"translate(" + svgNumber(t.dx()) + ' ' + svgNumber(t.dy()) +
               ")\"";
    }
    return QByteArray(" ") + attribute + "=\"matrix(" + svgNumber(t.m11()) + ' ' + svgNumber(t.m12()) + ' ' +
           svgNumber(t.m21()) + ' ' + svgNumber(t.m22()) + ' ' + svgNumber(t.dx()) + ' ' + svgNumber(t.dy()) +
           ")\"";
}

QByteArray svgColour(const char* property, const char* opacityProperty, const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    // "#rrggbb", as QColor::name gives it, without a QString between.
    static constexpr char digits[] = "0123456789abcdef";
    std::array<char, 7> name{'#'};
    const std::array<int, 3> channels{rgb.red(), rgb.green(), rgb.blue()};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        name[1 + 2 * i] = digits[channels[i] >> 4];
        name[2 + 2 * i] = digits[channels[i] & 15];
    }
    QByteArray text = QByteArray(" ") + property + "=\"" + QByteArray(name.data(), name.size()) + '"';
    if (rgb.alpha() != 255) {
        text += QByteArray(" ") + opacityProperty + "=\"" + svgNumber(rgb.alphaF()) + '"';
    }
    return text;
}

QByteArray SvgDocument::nextId(char kind)
{
    return kind + QByteArray::number(++m_ids);
}

void SvgDocument::refuse(const QString& why)
{
    if (m_refusal.isEmpty()) {
        m_refusal = why;
    }
}

QByteArray SvgDocument::paint(const char* property, const QBrush& brush)
{
    const QByteArray opacity = QByteArray(property) + "-opacity";
    switch (brush.style()) {
    case Qt::NoBrush:
        return QByteArray(" ") + property + "=\"none\"";
    case Qt::SolidPattern:
        return svgColour(property, opacity.constData(), brush.color());
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
        return QByteArray(" ") + property + "=\"url(#" + gradient(*brush.gradient(), brush.transform()) +
               ")\"";
    case Qt::TexturePattern:
        return QByteArray(" ") + property + "=\"url(#" + pattern(brush.textureImage(), brush.transform()) +
               ")\"";
    default:
        refuse(QStringLiteral("a fill of a kind SVG has no form for"));
        return {};
    }
}

QByteArray SvgDocument::gradient(const QGradient& g, const QTransform& brushTransform)
{
    if (g.coordinateMode() != QGradient::LogicalMode) {
        refuse(QStringLiteral("a gradient laid out on its shape's box"));
    }
    const QByteArray id = nextId('g');
    QByteArray element;
    const char* name = "linearGradient";
    if (g.type() == QGradient::LinearGradient) {
        const auto& linear = static_cast<const QLinearGradient&>(g);
        element = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                  svgNumber(linear.start().x()) + "\" y1=\"" + svgNumber(linear.start().y()) + "\" x2=\"" +
                  svgNumber(linear.finalStop().x()) + "\" y2=\"" + svgNumber(linear.finalStop().y()) + '"';
    } else if (g.type() == QGradient::RadialGradient) {
        const auto& radial = static_cast<const QRadialGradient&>(g);
        name = "radialGradient";
        element = "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                  svgNumber(radial.center().x()) + "\" cy=\"" + svgNumber(radial.center().y()) + "\" r=\"" +
                  svgNumber(radial.radius()) + '"';
        if (radial.focalPoint() != radial.center()) {
            element += " fx=\"" + svgNumber(radial.focalPoint().x()) + "\" fy=\"" +
                       svgNumber(radial.focalPoint().y()) + '"';
        }
    } else {
        refuse(QStringLiteral("a conical gradient"));
        return id;
    }
    element += spread(g) + svgTransform(brushTransform, "gradientTransform") + '>';
    for (const QGradientStop& stop : g.stops()) {
        element += "<stop offset=\"" + svgNumber(stop.first) + '"' +
                   svgColour("stop-color", "stop-opacity", stop.second) + "/>";
    }
    m_defs += element + "</" + name + '>';
    return id;
}

QByteArray SvgDocument::pictureAddress(const QImage& picture)
{
    if (const auto kept = m_pictures.constFind(picture.cacheKey()); kept != m_pictures.constEnd()) {
        return *kept;
    }
    const QByteArray address = m_shared ? m_shared->address(picture) : pictureDataAddress(picture);
    if (address.isEmpty()) {
        refuse(QStringLiteral("a picture that could not be encoded"));
    }
    m_pictures.insert(picture.cacheKey(), address);
    return address;
}

QByteArray SvgDocument::pattern(const QImage& texture, const QTransform& brushTransform)
{
    const QByteArray key = QByteArray::number(texture.cacheKey()) + svgTransform(brushTransform);
    if (const auto kept = m_patterns.constFind(key); kept != m_patterns.constEnd()) {
        return *kept;
    }
    const QByteArray id = nextId('p');
    const QByteArray w = svgNumber(texture.width());
    const QByteArray h = svgNumber(texture.height());
    m_defs += "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"" + w + "\" height=\"" + h +
              '"' + svgTransform(brushTransform, "patternTransform") + "><image width=\"" + w +
              "\" height=\"" + h + "\" xlink:href=\"" + pictureAddress(texture) + "\"/></pattern>";
    m_patterns.insert(key, id);
    return id;
}

QByteArray SvgDocument::clip(const QPainterPath& path)
{
    if (!m_lastClipId.isEmpty() && path == m_lastClip) {
        return m_lastClipId;
    }
    m_lastClip = path;
    m_lastClipId = nextId('c');
    const QByteArray rule = path.fillRule() == Qt::OddEvenFill ? " clip-rule=\"evenodd\"" : "";
    m_defs +=
        "<clipPath id=\"" + m_lastClipId + "\"><path d=\"" + svgPathData(path) + '"' + rule + "/></clipPath>";
    return m_lastClipId;
}

QByteArray SvgDocument::finished(const QString& title, const QByteArray& caption) const
{
    const QByteArray w = QByteArray::number(m_size.width());
    const QByteArray h = QByteArray::number(m_size.height());
    const QByteArray escapedTitle = svgEscaped(title);
    QByteArray svg;
    svg.reserve(200 + escapedTitle.size() + m_defs.size() + m_body.size() + caption.size());
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    if (!m_pictures.isEmpty()) {
        svg += " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
    }
    for (const QByteArray& part :
         {QByteArray(" width=\""), w, QByteArray("\" height=\""), h, QByteArray("\" viewBox=\"0 0 "), w,
          QByteArray(" "), h, QByteArray("\"")}) {
        svg += part;
    }
    if (!title.isEmpty()) {
        svg += " role=\"img\"><title>";
        svg += escapedTitle;
        svg += "</title>";
    } else {
        svg += '>';
    }
    if (!m_defs.isEmpty()) {
        svg += "<defs>";
        svg += m_defs;
        svg += "</defs>";
    }
    svg += m_body;
    svg += caption;
    svg += "</svg>\n";
    return svg;
}

} // namespace vector
