// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "web/WebSet.h"

#include <QList>
#include <QString>
#include <optional>

namespace output {

// Writes the set into folder, which must exist: each button in every state
// at 1x and 2x (or as SVG), encoded as quorvelle-render --web encodes it (the same bytes),
// drawn one button at a time into a hidden staging folder inside folder, then
// buttons.css and buttons.html; only once every file is complete is each moved
// into place, atomically. A set that is refused leaves the folder as it was.
std::optional<web::WebSetRefusal> writeWebSet(const QList<web::NamedDesign>& designs, const QString& folder,
                                              const QString& classPrefix = web::defaultClassPrefix,
                                              web::SetPictures pictures = web::SetPictures::Png);

} // namespace output
