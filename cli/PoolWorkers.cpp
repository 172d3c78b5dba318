// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/PoolWorkers.h"

#include <QThreadPool>
#include <algorithm>

PoolWorkers::PoolWorkers(int count, const std::function<void()>& job) : m_count(std::max(count, 0))
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // The workers come on top of the threads the pool had: every worker runs
    // at once (one left waiting would start only once the others had taken
    // every row), and the pool keeps as many threads as before for the
    // painting that other threads hand to it, which would otherwise wait for
    // the workers, which wait for rows from those threads.
    m_threadsBefore = pool->maxThreadCount();
    pool->setMaxThreadCount(m_threadsBefore + m_count);
    for (int worker = 0; worker < m_count; ++worker) {
        pool->start([this, job] {
            job();
            m_finished.release();
        });
    }
}

PoolWorkers::~PoolWorkers()
{
    m_finished.acquire(m_count);
    QThreadPool::globalInstance()->setMaxThreadCount(m_threadsBefore);
}
