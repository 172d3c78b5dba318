// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>

namespace cli {

// Everything the program says on standard error: one line per refusal,
// and, on a terminal only, a progress line for work that takes longer than a
// second. Standard output carries only what was asked for (list, info).
class Diagnostics
{
public:
    Diagnostics();
    ~Diagnostics();
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // "quorvelle-render: " and the line; control characters (a line break in a
    // file name, say) are shown as '?' so that it stays one line.
    void say(const QString& line);
    void progress(qint64 done, qint64 total);

private:
    void clearProgress();

    bool m_terminal;
    bool m_progressShown = false;
    qint64 m_lastProgress = 0;
    QElapsedTimer m_clock;
};

} // namespace cli
