// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace picture {

// The EMF-to-SVG library reads the window and viewport extents only from the
// records that set them; the format keeps a device context's extents when it
// switches to an isotropic or anisotropic mapping, and a drawing that sets
// only its window extent then maps every point to the origin. Gives the
// records with the extents that are in force written out after each such
// switch, and without extents set while a fixed mapping mode ignores them.
// Empty when the record stream is not well formed.
QByteArray withExplicitExtents(const QByteArray& emf);

} // namespace picture
