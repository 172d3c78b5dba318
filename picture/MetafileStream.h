// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

namespace picture {

// The metafile helper serves one request after another on its pipes: a
// request is a magic word and the file's length (32-bit little-endian), then
// the file; the answer a magic word, whether the file was drawn, width and
// height. The pixels (32-bit RGB rows) are left in the memory file the helper
// has as its descriptor 3. The reader checks every field against the limits
// before it trusts it.
inline constexpr int servedMemoryDescriptor = 3;
inline constexpr qsizetype servedRequestHeaderBytes = 8;
inline constexpr qsizetype servedAnswerBytes = 16;

struct ServedAnswer
{
    bool drawn = false;
    quint32 width = 0;
    quint32 height = 0;
};

QByteArray servedRequest(const QByteArray& file);
// The file's length from a request's header; -1 when it is not one or the
// file would be too large.
qint64 servedRequestLength(const QByteArray& header);
QByteArray servedAnswer(const ServedAnswer& answer);
// Nothing unless a drawn picture's size is within the limits.
std::optional<ServedAnswer> parseServedAnswer(const QByteArray& answer);

} // namespace picture
