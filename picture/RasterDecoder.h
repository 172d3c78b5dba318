// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "picture/LoadedPicture.h"

#include <QByteArray>

namespace picture {

// BMP (RLE included), ICO and JPEG through Qt's readers, with the checks Qt
// leaves out: a truncated or damaged file is refused rather than shown as a
// partial picture, and no image beyond the limits is allocated.
LoadedPicture decodeRaster(const QByteArray& bytes);

} // namespace picture
