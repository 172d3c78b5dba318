// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "styles/RowBands.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <limits>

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

void forEachPiece(int pieces, const std::function<void(int piece)>& job, Caller caller)
{
    if (pieces <= 0) {
        return;
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    // A pool thread works itself and asks only idle threads: waiting for one
    // the pool cannot give could wait for ever.
    const bool callerWorks = caller == Caller::Works || pool->contains(QThread::currentThread());
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int piece = next++; piece < pieces; piece = next++) {
            job(piece);
        }
    };
    QSemaphore finished;
    const auto helper = [&] {
        work();
        finished.release();
    };
    // Only threads that are idle now are asked: one that had to wait would
    // find the work done.
    const int wanted = std::min(pieces, pool->maxThreadCount()) - (callerWorks ? 1 : 0);
    int helpers = 0;
    while (helpers < wanted && pool->tryStart(helper)) {
        ++helpers;
    }
    if (!callerWorks && helpers == 0) {
        // Ahead of whatever else waits for a thread: Qt's own shared-out
        // fills wait for the pool the same way.
        pool->start(helper, std::numeric_limits<int>::max());
        helpers = 1;
    }
    if (callerWorks) {
        work();
    }
    finished.acquire(helpers);
}

void forEachRowBand(int rows, int pixelsPerRow, const std::function<void(int first, int end)>& job)
{
    const int bands =
        rows > 0 ? bandCount(rows, pixelsPerRow, QThreadPool::globalInstance()->maxThreadCount()) : 0;
    forEachPiece(bands, [&](int band) { job(rows * band / bands, rows * (band + 1) / bands); });
}

} // namespace styles
