// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/StandardOutput.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {

QString failure(int error)
{
    return QStringLiteral("standard output: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

bool isStandardStream(const QString& path)
{
    return path == QLatin1String("-");
}

std::optional<QString> writeStandardOutput(std::string_view bytes)
{
    if (std::fflush(stdout) != 0) {
        return failure(errno);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<QString> standardOutputFailure()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // A failed write before this one leaves its error in the stream;
        // the flush of what it still holds fails the same way.
        return failure(errno != 0 ? errno : EIO);
    }
    return std::nullopt;
}

void ignoreClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace cli
