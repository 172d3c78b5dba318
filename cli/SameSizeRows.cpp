// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/SameSizeRows.h"

namespace cli {

SameSizeRows::SameSizeRows(BatchRows& rows, DesignSource& source, const Interruption& interruption)
{
    std::vector<bool> styled;
    QSize largest(0, 0);
    while (!interruption.requested()) {
        auto row = rows.next();
        if (!row) {
            break;
        }
        bool onStyle = false;
        if (const auto* read = std::get_if<BatchRow>(&*row)) {
            const auto design = source.design(read->choices);
            if (const auto* made = std::get_if<render::ButtonDesign>(&design); made && made->style) {
                largest = largest.expandedTo(made->background.size());
                onStyle = true;
            }
        }
        m_rows.push_back(std::move(*row));
        styled.push_back(onStyle);
    }
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        if (auto* row = std::get_if<BatchRow>(&m_rows[at]); row && styled[at]) {
            row->choices.buttonSize = largest;
            // The largest already holds every grown caption.
            if (row->choices.fit == render::Fit::Grow) {
                row->choices.fit = render::Fit::None;
            }
        }
    }
}

std::optional<std::variant<BatchRow, Refusal>> SameSizeRows::next()
{
    if (m_next == m_rows.size()) {
        return std::nullopt;
    }
    return std::move(m_rows[m_next++]);
}

} // namespace cli
