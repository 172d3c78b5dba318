// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

namespace render {

// Where the icon stands beside the caption.
enum class IconPosition { Before, After, Above };

// One SVG drawing of an icon, and the size in device pixels it was drawn for
// (a theme draws each icon again for small sizes, so that its lines fall on
// whole pixels); 0 for a drawing meant for any size.
struct IconDrawing
{
    int designedFor = 0;
    QByteArray svg;
    bool operator==(const IconDrawing& other) const = default;
};

class IconDrawingCache;

// An icon beside the caption, as a value: its drawings as SVG (the theme's
// own files, or an outside file as the SVG helper wrote it again) or, for a
// raster file, its picture. Drawn afresh at each size and scale, from the
// vector where there is one.
struct CaptionIcon
{
    // What a reader calls it: the theme icon's name, or the file's name
    // (never a folder of the user's).
    QString source;
    QList<IconDrawing> drawings;
    QImage picture;
    // Width over height of the icon's drawing.
    qreal aspect = 1.0;
    // A symbolic icon is a shape drawn in the caption's colour.
    bool symbolic = false;
    IconPosition position = IconPosition::Before;
    // Height in pixels at scale 1; 0 follows the caption font.
    int size = 0;

    bool isNull() const { return drawings.isEmpty() && picture.isNull(); }
    // The drawing that suits a height in device pixels best: the smallest
    // drawn for at least that height, else the largest, else one for any.
    const IconDrawing* drawingFor(int devicePixels) const;

    bool operator==(const CaptionIcon& other) const;

    // The drawings made of this icon so far, shared by its copies: the rows
    // of a batch that show one icon draw it once for each size and colour.
    std::shared_ptr<IconDrawingCache> drawn = std::make_shared<IconDrawingCache>();
};

// The icon as drawn into an image of exactly `devicePixels`, transparent
// around it, a symbolic icon in `color`. Safe on any thread; what it draws is
// kept in the icon's cache.
QImage drawnIcon(const CaptionIcon& icon, const QSize& devicePixels, const QColor& color);

// A few drawings of one icon, for any thread to take.
class IconDrawingCache
{
public:
    std::optional<QImage> find(const QSize& pixels, QRgb color) const;
    void keep(const QSize& pixels, QRgb color, const QImage& drawn);

private:
    struct Kept
    {
        QSize pixels;
        QRgb color;
        QImage drawn;
    };
    static constexpr int most = 16;
    mutable std::mutex m_mutex;
    QList<Kept> m_kept;
};

// "before", "after", "above".
QString iconPositionName(IconPosition position);

} // namespace render
