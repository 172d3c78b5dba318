// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QTransform>

// The pieces of one SVG file as they are collected: the definitions that
// shapes refer to (gradients, embedded pictures, clips), each written once,
// and the shapes in drawing order. Every picture is embedded as PNG data, so
// a file never refers to anything outside itself.
namespace vector {

// A number as SVG takes it: at most three decimals, no trailing zeros.
QByteArray svgNumber(double value);
// The same, appended to text.
void appendSvgNumber(QByteArray& text, double value);
// Text for an element's content or a double-quoted attribute: markup
// characters escaped, characters XML cannot hold left out.
QByteArray svgEscaped(const QString& text);
// A path's outline as the d attribute of a path element.
QByteArray svgPathData(const QPainterPath& path);
// A transform attribute (with its leading space); empty for the identity.
QByteArray svgTransform(const QTransform& transform, const char* attribute = "transform");
// fill="#rrggbb" with its opacity where the colour is not opaque; prefix
// names the property ("fill", "stroke", "stop-color" takes "stop").
QByteArray svgColour(const char* property, const char* opacityProperty, const QColor& colour);

class SvgPictureCache;

class SvgDocument
{
public:
    // Pictures are encoded through the cache where there is one.
    explicit SvgDocument(const QSize& size, SvgPictureCache* pictures = nullptr)
        : m_size(size), m_shared(pictures)
    {
    }

    // A paint server for the brush: "#rrggbb" style attributes of the named
    // property (fill or stroke), or a reference to a gradient or pattern
    // written into the definitions. An unsupported brush makes the document
    // refused (see refusal()) and gives nothing.
    QByteArray paint(const char* property, const QBrush& brush);
    // The id of a clip path, written once for each outline in a row.
    QByteArray clip(const QPainterPath& path);
    // A picture as a data address, encoded once however often it is drawn.
    QByteArray pictureAddress(const QImage& picture);

    void addShape(const QByteArray& element) { m_body += element; }
    void refuse(const QString& why);
    // Why the document cannot show what was drawn faithfully; empty if it can.
    const QString& refusal() const { return m_refusal; }

    // The whole file: title for screen readers (none when empty), the
    // definitions, the shapes, then the caption's markup.
    QByteArray finished(const QString& title, const QByteArray& caption) const;

    QSize size() const { return m_size; }
    // The bytes of markup collected so far.
    qsizetype byteSize() const { return m_defs.size() + m_body.size(); }

private:
    QByteArray nextId(char kind);
    QByteArray gradient(const QGradient& gradient, const QTransform& brushTransform);
    QByteArray pattern(const QImage& texture, const QTransform& brushTransform);

    QSize m_size;
    SvgPictureCache* m_shared;
    QByteArray m_defs;
    QByteArray m_body;
    QHash<qint64, QByteArray> m_pictures;
    QHash<QByteArray, QByteArray> m_patterns; // by picture and placement
    QPainterPath m_lastClip;
    QByteArray m_lastClipId;
    int m_ids = 0;
    QString m_refusal;
};

} // namespace vector
