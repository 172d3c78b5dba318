// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace picture {

// An icon or cursor file holds several images; the picture is the largest,
// and among those of one size the deepest. Gives a file with that one entry,
// its bitmap header cut to the 40 bytes Qt's icon reader expects (it takes
// any header as 40 bytes long and reads the pixels from the wrong place).
// Empty when `bytes` is not an icon directory whose entries lie inside it.
QByteArray chosenIconImage(const QByteArray& bytes);

} // namespace picture
