// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cli/Refusal.h"
#include "render/ButtonDesign.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace cli {

// One row of a batch: the design it was read as (none when it was refused
// as read), and what writing it gave.
struct BatchJob
{
    std::optional<render::ButtonDesign> design;
    QString base;
    QString where; // "buttons.csv:3"
    std::optional<Refusal> refusal;
    QStringList warnings;
};

// The rows of a batch between being read and being reported. The reading
// thread adds each row and takes the rows back, finished, in row order; each
// worker takes whichever row is next. At most `capacity` rows are in flight,
// so memory does not grow with the batch, and nobody waits for anybody but
// for the oldest row or for work: a worker held up (on a busy machine) holds
// up only its own row, not the others.
class InFlightRows
{
public:
    explicit InFlightRows(std::size_t capacity) : m_capacity(capacity) {}

    // The reading thread's side.
    bool full() const;
    void add(BatchJob job); // only when not full
    // The oldest row if it is finished.
    std::optional<BatchJob> takeFinished();
    // The oldest row once it and the half of the rows in flight after it are
    // finished (all of them, when fewer are left), so that the reading thread
    // wakes once for many rows; none when there is no row, or the work was
    // stopped before it was done.
    std::optional<BatchJob> waitForOldest();
    // No more rows: the workers return once none is left to take, at once
    // when `dropUntaken`.
    void close(bool dropUntaken);
    // Once the workers are gone: the oldest row, finished or never taken
    // (after an interruption), and which of the two.
    struct LeftOver
    {
        BatchJob job;
        bool finished;
    };
    std::optional<LeftOver> takeOldest();

    // A worker's side: the next row to write, or none once closed. The row
    // stays where it is until the worker says it is finished.
    struct Taken
    {
        BatchJob& job;
        std::size_t number;
    };
    std::optional<Taken> next();
    void finished(const Taken& taken);

private:
    struct Slot
    {
        BatchJob job;
        bool finished = false;
    };
    std::optional<BatchJob> popOldest();
    bool worthReporting() const;

    const std::size_t m_capacity;
    mutable std::mutex m_lock;
    std::condition_variable m_work;     // for the workers: a row to take, or the end
    std::condition_variable m_finished; // for the reading thread: rows worth reporting
    // Rows from the oldest not yet taken back; a deque keeps references to
    // its rows as rows come and go at its ends.
    std::deque<Slot> m_rows;
    std::size_t m_oldest = 0;  // the number of m_rows.front(), counting from 0
    std::size_t m_nextRow = 0; // the number of the next row for a worker
    bool m_closed = false;
    bool m_dropUntaken = false;
};

} // namespace cli
