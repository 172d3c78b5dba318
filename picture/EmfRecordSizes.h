// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace picture {

// Whether every record of an EMF file is whole: its size a multiple of four,
// inside the file, and no shorter than the fixed part its type always has.
// The converter reads a record's fields wherever its type puts them, so a
// short record would be drawn from the bytes of the next one. Empty when
// the records are sound.
QString emfRecordProblem(const QByteArray& emf);

} // namespace picture
