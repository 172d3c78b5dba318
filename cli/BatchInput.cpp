// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/BatchInput.h"

#include "cli/Diagnostics.h"
#include "cli/Interruption.h"
#include "cli/StandardOutput.h"
#include "converter/UniqueFd.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

constexpr qsizetype chunkBytes = 64 * 1024;
constexpr int pollMilliseconds = 50; // where no notice descriptor exists

Refusal tooLarge(const QString& path)
{
    return Refusal{path, QStringLiteral("larger than %1 MB, the most a batch file may hold")
                             .arg(maxBatchBytes / (1024 * 1024))};
}

Refusal failed(const QString& path, int error)
{
    return Refusal{path, QString::fromLocal8Bit(std::strerror(error))};
}

// The batch file opened; standard input is borrowed, not closed. Not
// blocking, so that opening a FIFO does not wait for its writer; standard
// input keeps its flags, which it shares with other programs, and is read
// only once it has something to give.
conv32::UniqueFd openBatch(const QString& batch)
{
    if (isStandardStream(batch)) {
        return conv32::UniqueFd(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0));
    }
    return conv32::UniqueFd(::open(QFile::encodeName(batch).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

} // namespace

QString batchName(const QString& batch)
{
    return isStandardStream(batch) ? QStringLiteral("standard input") : batch;
}

std::variant<QByteArray, Refusal, BatchInputInterrupted> readBatchInput(const QString& batch,
                                                                        const Interruption& interruption)
{
    const QString path = batchName(batch);
    const conv32::UniqueFd fd = openBatch(batch);
    if (!fd.valid()) {
        return failed(path, errno);
    }
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0) {
        return failed(path, errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return Refusal{path, QStringLiteral("a folder, not a batch file")};
    }
    if (S_ISREG(status.st_mode) && status.st_size > maxBatchBytes) {
        return tooLarge(path);
    }
    QByteArray text;
    std::array<pollfd, 2> sources{{{fd.get(), POLLIN, 0}, {interruption.noticeDescriptor(), POLLIN, 0}}};
    const nfds_t watched = sources[1].fd >= 0 ? 2 : 1;
    for (;;) {
        if (interruption.requested()) {
            return BatchInputInterrupted{};
        }
        const int ready = ::poll(sources.data(), watched, watched == 2 ? -1 : pollMilliseconds);
        if (ready < 0 && errno != EINTR) {
            return failed(path, errno);
        }
        if (ready <= 0 || sources[0].revents == 0) {
            continue;
        }
        const qsizetype had = text.size();
        text.resize(had + chunkBytes);
        const ssize_t got = ::read(fd.get(), text.data() + had, size_t(chunkBytes));
        text.resize(had + std::max<qsizetype>(got, 0));
        if (got == 0) {
            return text;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            return failed(path, errno);
        }
        if (text.size() > maxBatchBytes) {
            return tooLarge(path);
        }
    }
}

std::optional<QByteArray> readBatchInputOrSay(const QString& path, const Interruption& interruption,
                                              Diagnostics& diagnostics)
{
    auto read = readBatchInput(path, interruption);
    if (auto* text = std::get_if<QByteArray>(&read)) {
        return std::move(*text);
    }
    if (const auto* refused = std::get_if<Refusal>(&read)) {
        diagnostics.say(refused->line());
    } else {
        diagnostics.say(
            QStringLiteral("%1: stopped while reading it, before any button").arg(batchName(path)));
    }
    return std::nullopt;
}

} // namespace cli
