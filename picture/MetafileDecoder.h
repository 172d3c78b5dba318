// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "picture/LoadedPicture.h"

#include <QByteArray>
#include <functional>

namespace picture {

// Called before the first use of a font. Qt's fonts need an application
// object, whose start costs more than drawing most clip art; the helper
// program makes one only for pictures with text. Where one exists already,
// leave it empty.
using FontSupport = std::function<void()>;

// Metafiles drawn on a white ground at their size at 96 DPI, with their
// drawing as vectors where it comes out sound (an EMF's always, as its
// converter makes one anyway; a WMF's when asked, as it is played again for
// it). These run the metafile libraries in the calling process: the wizard
// itself reaches them only through the helper program (MetafileHelper.h).
LoadedPicture decodeWmf(const QByteArray& bytes, const FontSupport& needFonts = {}, bool withDrawing = true);
LoadedPicture decodeEmf(const QByteArray& bytes, const FontSupport& needFonts = {});

// Either of the two, chosen by the content; anything else is refused.
LoadedPicture decodeMetafile(const QByteArray& bytes, const FontSupport& needFonts = {},
                             bool withDrawing = true);

} // namespace picture
