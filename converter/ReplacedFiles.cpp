// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ReplacedFiles.h"

#include <system_error>

namespace conv32 {

namespace {

// Far below the usual limit of 1024 descriptors, and enough that the writer
// never waits while the device takes back a few hundred files' blocks.
constexpr std::size_t mostPending = 256;
// Woken for this many at a time: once a file, the two threads would take
// turns on the processor for every file.
constexpr std::size_t wakeFor = 32;

} // namespace

ReplacedFiles::ReplacedFiles()
{
    try {
        m_closer = std::thread([this] { closeAll(); });
    } catch (const std::system_error&) {
        // No thread to be had: each file is let go where it is released.
    }
}

ReplacedFiles::~ReplacedFiles()
{
    if (!m_closer.joinable()) {
        return;
    }
    {
        const std::lock_guard hold(m_lock);
        m_ending = true;
    }
    m_waiting.notify_one();
    m_closer.join();
}

void ReplacedFiles::release(UniqueFd replaced)
{
    std::unique_lock hold(m_lock);
    if (!m_closer.joinable() || m_pending.size() >= mostPending) {
        hold.unlock();
        return; // closed here, as if there were no closer
    }
    m_pending.push_back(std::move(replaced));
    const bool enough = m_pending.size() == wakeFor;
    hold.unlock();
    if (enough) {
        m_waiting.notify_one();
    }
}

void ReplacedFiles::closeAll()
{
    std::vector<UniqueFd> closing;
    std::unique_lock hold(m_lock);
    for (;;) {
        m_waiting.wait(hold, [this] { return m_ending || m_pending.size() >= wakeFor; });
        if (m_pending.empty()) {
            return;
        }
        closing.swap(m_pending);
        hold.unlock();
        closing.clear();
        hold.lock();
    }
}

} // namespace conv32
