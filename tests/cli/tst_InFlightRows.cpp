// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/InFlightRows.h"

#include <QTest>
#include <chrono>
#include <thread>
#include <vector>

using cli::BatchJob;
using cli::InFlightRows;

namespace {

BatchJob row(int number)
{
    BatchJob job;
    job.where = QStringLiteral("b.csv:%1").arg(number);
    return job;
}

// What the reading thread has taken back so far, in the order it got them.
QStringList wheres(const std::vector<BatchJob>& jobs)
{
    QStringList found;
    for (const BatchJob& job : jobs) {
        found.append(job.where);
    }
    return found;
}

} // namespace

class tst_InFlightRows : public QObject
{
    Q_OBJECT

private slots:
    // Rows finished out of order come back in row order, each with what its
    // worker wrote into it; a row still being written holds back the later ones.
    void finishedRowsComeBackInOrder()
    {
        InFlightRows rows(3);
        for (int number = 1; number <= 3; ++number) {
            rows.add(row(number));
        }
        QVERIFY(rows.full());
        auto first = rows.next();
        auto second = rows.next();
        auto third = rows.next();
        QVERIFY(first && second && third);
        QCOMPARE(third->job.where, QStringLiteral("b.csv:3"));
        third->job.warnings = QStringList{QStringLiteral("hard to read")};
        rows.finished(*third);
        rows.finished(*second);
        QVERIFY(!rows.takeFinished());
        rows.finished(*first);
        std::vector<BatchJob> back;
        while (auto finished = rows.takeFinished()) {
            back.push_back(std::move(*finished));
        }
        QCOMPARE(wheres(back), (QStringList{"b.csv:1", "b.csv:2", "b.csv:3"}));
        QCOMPARE(back.back().warnings, QStringList{QStringLiteral("hard to read")});
        QVERIFY(!rows.full());
    }

    // Closed, the workers take what is left and then stop; closed to stop
    // (an interruption), they take nothing more, a reader waiting for a row
    // nobody will write is let go, and every row is still handed back, with
    // whether it was written.
    void closing()
    {
        InFlightRows rows(4);
        rows.add(row(1));
        rows.add(row(2));
        rows.close(false);
        auto first = rows.next();
        QVERIFY(first);
        rows.finished(*first);
        QVERIFY(rows.next()); // taken, then left unfinished by a stopping worker
        QVERIFY(!rows.next());
        const auto written = rows.takeOldest();
        QVERIFY(written && written->finished);
        const auto left = rows.takeOldest();
        QVERIFY(left && !left->finished);

        InFlightRows stopped(4);
        stopped.add(row(1));
        stopped.add(row(2));
        std::optional<BatchJob> waited = row(0);
        std::thread reader([&] { waited = stopped.waitForOldest(); });
        // Closed once the reader is most likely waiting, so that what wakes it
        // is the close and not the check it makes before it waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stopped.close(true);
        reader.join();
        QVERIFY(!waited);
        QVERIFY(!stopped.next());
        std::vector<BatchJob> back;
        while (auto rest = stopped.takeOldest()) {
            QVERIFY2(!rest->finished, "a row nobody wrote came back as finished");
            back.push_back(std::move(rest->job));
        }
        QCOMPARE(wheres(back), (QStringList{"b.csv:1", "b.csv:2"}));
    }

    // Many workers at once: every row is written exactly once and comes back
    // in order, however the threads interleave.
    void everyRowOnceUnderManyWorkers()
    {
        constexpr int total = 2000;
        InFlightRows rows(16);
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < 6; ++worker) {
            workers.emplace_back([&rows] {
                while (const auto taken = rows.next()) {
                    taken->job.base += QLatin1Char('w');
                    rows.finished(*taken);
                }
            });
        }
        std::vector<BatchJob> back;
        for (int number = 1; number <= total; ++number) {
            if (rows.full()) {
                back.push_back(rows.waitForOldest().value());
            }
            rows.add(row(number));
        }
        rows.close(false);
        workers.clear();
        while (auto rest = rows.takeOldest()) {
            QVERIFY(rest->finished);
            back.push_back(std::move(rest->job));
        }
        QCOMPARE(back.size(), std::size_t(total));
        for (int number = 1; number <= total; ++number) {
            const BatchJob& job = back.at(static_cast<std::size_t>(number - 1));
            QCOMPARE(job.where, QStringLiteral("b.csv:%1").arg(number));
            QCOMPARE(job.base, QStringLiteral("w"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_InFlightRows)
#include "tst_InFlightRows.moc"
