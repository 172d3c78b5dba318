// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QSemaphore>
#include <functional>

// Runs `count` copies of a job on Qt's global thread pool, widened to hold
// them all at once, and waits for every copy when it goes. The batch's
// workers are pool threads so that the styles they draw are painted in the
// worker itself: a thread outside the pool hands its painting to the pool
// and waits for it, which costs more than the painting for small buttons.
class PoolWorkers
{
public:
    PoolWorkers(int count, const std::function<void()>& job);
    ~PoolWorkers();

    PoolWorkers(const PoolWorkers&) = delete;
    PoolWorkers& operator=(const PoolWorkers&) = delete;

private:
    QSemaphore m_finished;
    int m_count;
    int m_threadsBefore = 0;
};
