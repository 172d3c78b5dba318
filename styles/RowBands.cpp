// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/RowBands.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace styles {

namespace {

// Below this many pixels a band costs less than handing it to another thread.
constexpr long long pixelsPerBand = 2 * 1024;

// More bands than threads, so that a thread the system holds back leaves its
// share to the others.
constexpr int bandsPerThread = 4;

int bandCount(int rows, int pixelsPerRow, int threads)
{
    const long long pixels = static_cast<long long>(rows) * pixelsPerRow;
    const long long byWork = pixels / pixelsPerBand;
    return static_cast<int>(
        std::clamp<long long>(std::min<long long>(byWork, threads * bandsPerThread), 1, rows));
}

} // namespace

void forEachRowBand(int rows, int pixelsPerRow, const std::function<void(int first, int end)>& job)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int bands = rows > 0 ? bandCount(rows, pixelsPerRow, pool->maxThreadCount()) : 0;
    if (bands <= 1) {
        if (rows > 0) {
            job(0, rows);
        }
        return;
    }
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int band = next++; band < bands; band = next++) {
            job(rows * band / bands, rows * (band + 1) / bands);
        }
    };
    // Only threads that are idle now are asked: a helper that had to wait
    // for one would find the work done, and a caller that is itself a pool
    // thread must never wait for a thread the pool cannot give.
    QSemaphore finished;
    int helpers = 0;
    for (; helpers < std::min(bands, pool->maxThreadCount()) - 1; ++helpers) {
        if (!pool->tryStart([&] {
                work();
                finished.release();
            })) {
            break;
        }
    }
    work();
    finished.acquire(helpers);
}

} // namespace styles
