// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "library/picture/LoadedPicture.h"

#include <QByteArray>
#include <QString>

namespace picture {

// The metafile libraries can be crashed or stalled by hostile files, so the
// wizard never runs them itself: a short-lived helper program decodes one
// metafile, bounded in time and memory, and sends the picture back over a
// pipe. A helper that crashes, hangs or answers nonsense means "not a
// readable picture".
inline constexpr const char* metafileHelperName = "quorvelle-metafile";

// The helper beside the running executable.
QString metafileHelperPath();

LoadedPicture decodeMetafileInHelper(const QByteArray& bytes, const QString& helper = metafileHelperPath());

} // namespace picture
