// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/Diagnostics.h"

#include <cstdio>
#include <unistd.h>

namespace cli {

namespace {

constexpr qint64 quietMilliseconds = 1000; // work shorter than this shows no progress
constexpr qint64 refreshMilliseconds = 100;

} // namespace

Diagnostics::Diagnostics() : m_terminal(::isatty(STDERR_FILENO) == 1)
{
    m_clock.start();
}

Diagnostics::~Diagnostics()
{
    clearProgress();
}

void Diagnostics::clearProgress()
{
    if (m_progressShown) {
        std::fputs("\r\033[K", stderr);
        m_progressShown = false;
    }
}

void Diagnostics::say(const QString& line)
{
    QString printable = line;
    for (QChar& c : printable) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    clearProgress();
    std::fprintf(stderr, "quorvelle-render: %s\n", printable.toLocal8Bit().constData());
}

void Diagnostics::progress(qint64 done, qint64 total)
{
    const qint64 now = m_clock.elapsed();
    if (!m_terminal || now < quietMilliseconds ||
        (m_progressShown && now - m_lastProgress < refreshMilliseconds && done < total)) {
        return;
    }
    m_lastProgress = now;
    m_progressShown = true;
    std::fprintf(stderr, "\rquorvelle-render: %lld of %lld buttons", static_cast<long long>(done),
                 static_cast<long long>(total));
    std::fflush(stderr);
}

} // namespace cli
