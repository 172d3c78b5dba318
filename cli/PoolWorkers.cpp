// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/PoolWorkers.h"

#include <QThreadPool>
#include <algorithm>

PoolWorkers::PoolWorkers(int count, const std::function<void()>& job) : m_count(std::max(count, 0))
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // Every worker must run at once: one left waiting for a thread would
    // start only when the others had taken every row.
    pool->setMaxThreadCount(std::max(pool->maxThreadCount(), m_count + pool->activeThreadCount()));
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
}
