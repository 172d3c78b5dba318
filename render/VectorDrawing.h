// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QRectF>

namespace render {

// The most SVG a metafile's drawing may take to be kept beside its pixels:
// far above what clip art of a button's size needs, and small enough that
// replaying it into a vector file stays quick.
inline constexpr qsizetype maxDrawingBytes = 1024 * 1024;

// A metafile's drawing as vectors, beside its pixels: an SVG whose own extent
// is drawn onto `frame` (in the picture's pixels) over a white ground and
// clipped to the picture, which gives the pixels. A drawing over
// maxDrawingBytes is not kept; `tooLarge` then says so and `svg` is empty.
struct VectorDrawing
{
    QByteArray svg;
    QRectF frame;
    bool tooLarge = false;
    qsizetype bytes = 0; // the SVG's length, kept where tooLarge leaves it out

    bool operator==(const VectorDrawing& other) const = default;

    static VectorDrawing of(QByteArray svg, const QRectF& frame)
    {
        const qsizetype length = svg.size();
        if (length > maxDrawingBytes) {
            return {QByteArray(), frame, true, length};
        }
        return {std::move(svg), frame, false, length};
    }
};

} // namespace render
