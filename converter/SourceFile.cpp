// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "SourceFile.h"

#include "Failure.h"
#include "UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace conv32 {

std::string readSourceFile(const std::string& path)
{
    // Not blocking: opening a FIFO would otherwise wait for a writer forever,
    // before the check below could refuse it. Regular files ignore the flag.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        failWithErrno(errno == ENOENT ? "source not found" : "cannot open source", errno);
    }
    struct stat status
    {
    };
    if (::fstat(fd.get(), &status) != 0) {
        failWithErrno("cannot open source", errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw Failure("source is not a regular file");
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failWithErrno("cannot read source", errno);
        }
        if (got == 0) {
            throw Failure("source shrank while it was read");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

} // namespace conv32
