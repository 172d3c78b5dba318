// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QEventLoop>
#include <QThread>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// Runs work on a thread of its own and returns its result, while this
// thread's event loop goes on: windows repaint and answer the window system
// (a window manager's ping included), but user input waits until the work is
// done, as it does while the converter runs. For work too long for a
// handler to do in place, such as decoding a large picture.
template <typename Work> auto runAside(Work work) -> decltype(work())
{
    using Result = decltype(work());
    std::optional<Result> result;
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&] { result.emplace(work()); }));
    // Queued to this thread: a quick worker that ends before exec() starts
    // still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the work is still
    // waited for, as its result is what the caller goes on with.
    worker->wait();
    return std::move(*result);
}

} // namespace platform
