// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/BatchRows.h"
#include "cli/DesignSource.h"
#include "cli/Interruption.h"

#include <optional>
#include <variant>
#include <vector>

namespace cli {

// The rows of a batch under --same-size: every library style at one size,
// the largest that any of them is drawn at (each side on its own), so that a
// menu's buttons match. Every row is read and its design made first; a row on
// a picture keeps the picture's size. A stop asked for ends that first pass,
// which can take as long as drawing the batch.
class SameSizeRows
{
public:
    SameSizeRows(BatchRows& rows, DesignSource& source, const Interruption& interruption);

    std::optional<std::variant<BatchRow, Refusal>> next();

private:
    std::vector<std::variant<BatchRow, Refusal>> m_rows;
    std::size_t m_next = 0;
};

} // namespace cli
