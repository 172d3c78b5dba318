// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

// An object kept on a thread of its own for the holder's whole life: made,
// used and destroyed there, and the thread joined when the holder goes. For
// an object bound to one thread, such as one that drives a QProcess, whose
// work must not hold up the window. Work is done in the order it is given.
template <typename Object> class ThreadOwned
{
public:
    template <typename... Arguments> explicit ThreadOwned(Arguments&&... arguments)
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        callOnThread([&] { m_object.emplace(std::forward<Arguments>(arguments)...); });
    }

    ~ThreadOwned()
    {
        callOnThread([this] { m_object.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    ThreadOwned(const ThreadOwned&) = delete;
    ThreadOwned& operator=(const ThreadOwned&) = delete;

    // Does the work on the object and returns its result, while this
    // thread's event loop goes on: windows repaint and answer the window
    // system, user input waits.
    template <typename Work> auto run(Work work) -> std::invoke_result_t<Work&, Object&>
    {
        using Result = std::invoke_result_t<Work&, Object&>;
        // Shared with the work, so that neither end outlives the other's use.
        const auto promise = std::make_shared<std::promise<Result>>();
        std::future<Result> result = promise->get_future();
        QEventLoop loop;
        QMetaObject::invokeMethod(
            &m_context,
            [this, &work, &loop, promise] {
                Result done = work(*m_object);
                // Posted before the result is given: once it is, the loop
                // may be gone. Queued, it ends a loop not yet started too.
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
                promise->set_value(std::move(done));
            },
            Qt::QueuedConnection);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The loop also ends when the application quits; the result is still
        // waited for, as it is what the caller goes on with.
        return result.get();
    }

    // The same without an event loop: this thread simply waits. For short
    // work where a nested loop would let other handlers in.
    template <typename Work> auto call(Work work) -> std::invoke_result_t<Work&, Object&>
    {
        using Result = std::invoke_result_t<Work&, Object&>;
        std::optional<Result> result;
        callOnThread([&] { result.emplace(work(*m_object)); });
        return std::move(*result);
    }

    // Gives the work and returns at once.
    template <typename Work> void post(Work work)
    {
        QMetaObject::invokeMethod(
            &m_context, [this, work = std::move(work)]() mutable { work(*m_object); }, Qt::QueuedConnection);
    }

private:
    template <typename Work> void callOnThread(Work work)
    {
        Q_ASSERT(QThread::currentThread() != &m_thread); // it would wait for itself
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context; // lives on the thread: what the work is queued to
    std::optional<Object> m_object;
};

} // namespace platform
