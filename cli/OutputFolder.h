// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/Refusal.h"

#include <QString>
#include <optional>

namespace cli {

// The folder of --out-dir or --web, made with its missing parents when it
// does not exist; why not, when it cannot be, or when the path names
// something that is not a folder.
std::optional<Refusal> prepareOutputFolder(const QString& folder);

} // namespace cli
