// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/InFlightRows.h"

#include <algorithm>

namespace cli {

bool InFlightRows::full() const
{
    const std::lock_guard hold(m_lock);
    return m_rows.size() >= m_capacity;
}

void InFlightRows::add(BatchJob job)
{
    {
        const std::lock_guard hold(m_lock);
        m_rows.push_back({std::move(job)});
    }
    m_work.notify_one();
}

bool InFlightRows::worthReporting() const
{
    if (m_rows.empty() || m_dropUntaken) {
        return true;
    }
    const std::size_t wanted = std::min(m_rows.size(), std::max<std::size_t>(1, m_capacity / 2));
    for (std::size_t at = 0; at < wanted; ++at) {
        if (!m_rows[at].finished) {
            return false;
        }
    }
    return true;
}

std::optional<BatchJob> InFlightRows::popOldest()
{
    BatchJob oldest = std::move(m_rows.front().job);
    m_rows.pop_front();
    ++m_oldest;
    return oldest;
}

std::optional<BatchJob> InFlightRows::takeFinished()
{
    const std::lock_guard hold(m_lock);
    if (m_rows.empty() || !m_rows.front().finished) {
        return std::nullopt;
    }
    return popOldest();
}

std::optional<BatchJob> InFlightRows::waitForOldest()
{
    std::unique_lock hold(m_lock);
    m_finished.wait(hold, [this] { return worthReporting(); });
    if (m_rows.empty() || !m_rows.front().finished) {
        return std::nullopt;
    }
    return popOldest();
}

void InFlightRows::close(bool dropUntaken)
{
    {
        const std::lock_guard hold(m_lock);
        m_closed = true;
        m_dropUntaken = m_dropUntaken || dropUntaken;
    }
    m_work.notify_all();
    m_finished.notify_all();
}

std::optional<InFlightRows::LeftOver> InFlightRows::takeOldest()
{
    const std::lock_guard hold(m_lock);
    if (m_rows.empty()) {
        return std::nullopt;
    }
    const bool finished = m_rows.front().finished;
    return LeftOver{std::move(*popOldest()), finished};
}

std::optional<InFlightRows::Taken> InFlightRows::next()
{
    std::unique_lock hold(m_lock);
    m_work.wait(hold, [this] { return m_nextRow < m_oldest + m_rows.size() || m_closed; });
    if (m_dropUntaken || m_nextRow >= m_oldest + m_rows.size()) {
        return std::nullopt;
    }
    const std::size_t number = m_nextRow++;
    return Taken{m_rows[number - m_oldest].job, number};
}

void InFlightRows::finished(const Taken& taken)
{
    bool wake = false;
    {
        const std::lock_guard hold(m_lock);
        m_rows[taken.number - m_oldest].finished = true;
        wake = worthReporting();
    }
    if (wake) {
        m_finished.notify_one();
    }
}

} // namespace cli
