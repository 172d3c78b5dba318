// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "render/VectorDrawing.h"

#include <QImage>
#include <QString>
#include <optional>

namespace picture {

// A decoded picture, or why there is none. A file that fails to decode is an
// answer, not an exception: the caller decides what the user sees.
struct LoadedPicture
{
    QImage image;
    QString error; // empty when image holds the picture
    // A sound picture beyond the loader's bounds: the user is told it is too
    // large, where an unreadable file is passed over in silence.
    bool tooLarge = false;
    // A metafile's drawing as vectors, where its decoder gives one.
    std::optional<render::VectorDrawing> drawing = std::nullopt;

    bool ok() const { return !image.isNull(); }

    static LoadedPicture refused(const QString& why) { return {QImage(), why}; }
    static LoadedPicture beyondBounds(const QString& why) { return {QImage(), why, true}; }
};

} // namespace picture
