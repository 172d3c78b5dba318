// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace linktests {

// Every entry under a folder (hidden ones included), with a digest of each
// file's content: two snapshots differ when anything was created, removed or
// rewritten in between.
QMap<QString, QByteArray> snapshot(const QString& folder);

} // namespace linktests
