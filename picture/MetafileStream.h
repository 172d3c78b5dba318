// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QRectF>
#include <optional>

namespace picture {

// The metafile helper serves one request after another on its pipes: a
// request is a magic word (the second one asks for the drawing as vectors
// too) and the file's length (32-bit little-endian), then the file; the answer a magic word, whether the file
// was drawn, width and height. The pixels (32-bit RGB rows) are left in the memory file the helper has as its
// descriptor 3. An answer with the second magic word also gives the length of the picture's drawing as
// vectors (render/VectorDrawing.h) and whether it was left out as too large; the drawing follows the pixels
// in the memory file: its frame (four 64-bit floats), then its SVG. The reader checks every field against the
// limits before it trusts it.
inline constexpr int servedMemoryDescriptor = 3;
inline constexpr qsizetype servedRequestHeaderBytes = 8;
inline constexpr qsizetype servedAnswerBytes = 16;
inline constexpr qsizetype servedAnswerWithDrawingBytes = 24;
inline constexpr qsizetype servedFrameBytes = 32;

struct ServedAnswer
{
    bool drawn = false;
    quint32 width = 0;
    quint32 height = 0;
    bool withDrawing = false;     // the second form of answer
    quint32 drawingBytes = 0;     // the SVG's length
    bool drawingTooLarge = false; // then none of it is in the memory file
};

QByteArray servedRequest(const QByteArray& file, bool withDrawing = false);
// The file's length from a request's header; -1 when it is not one or the
// file would be too large.
qint64 servedRequestLength(const QByteArray& header);
// Whether the request with this header asks for the drawing too.
bool servedRequestWantsDrawing(const QByteArray& header);
QByteArray servedAnswer(const ServedAnswer& answer);
// How long the answer that starts with these (at least four) bytes is; -1
// when it is none.
qsizetype servedAnswerLength(const QByteArray& start);
// Nothing unless a drawn picture's size, and its drawing's, are within the
// limits.
std::optional<ServedAnswer> parseServedAnswer(const QByteArray& answer);

// Where the drawing starts in the memory file: after the pixels.
inline qint64 servedDrawingOffset(const ServedAnswer& answer)
{
    return qint64(answer.width) * answer.height * 4;
}
// The frame as the memory file holds it, and back; nothing back unless it is
// finite and within the largest picture's reach.
QByteArray servedFrame(const QRectF& frame);
std::optional<QRectF> parseServedFrame(const QByteArray& bytes);

} // namespace picture
