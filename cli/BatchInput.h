// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/Refusal.h"

#include <QByteArray>
#include <QString>
#include <variant>

namespace cli {

// How a batch file is named in what is said of it: "standard input" for "-".
QString batchName(const QString& batch);

// The whole batch file, or standard input for "-".
std::variant<QByteArray, Refusal> readBatchInput(const QString& batch);

} // namespace cli
