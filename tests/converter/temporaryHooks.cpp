// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Loaded into conv32 with LD_PRELOAD by tst_Converter, to reach its two ways
// of writing on any machine and to catch it while its temporary file exists:
// - QUORVELLE_TEST_NO_UNNAMED_FILES=1 refuses unnamed files (O_TMPFILE) as
//   file systems without them do, with EOPNOTSUPP;
// - QUORVELLE_TEST_STOP_AT_TEMPORARY=1 stops the process (SIGSTOP) right after
//   it has made its temporary file, named or not, so that the test can send
//   it a signal there.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

using OpenFunction = int (*)(const char*, int, ...);

bool enabled(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool isUnnamed(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

bool isNamedTemporary(const char* path, int flags)
{
    return (flags & O_CREAT) != 0 && std::strstr(path, "/.conv32-") != nullptr;
}

int hookedOpen(const char* path, int flags, mode_t mode)
{
    static const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    if (isUnnamed(flags) && enabled("QUORVELLE_TEST_NO_UNNAMED_FILES")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = real(path, flags, mode);
    if (fd >= 0 && (isUnnamed(flags) || isNamedTemporary(path, flags)) &&
        enabled("QUORVELLE_TEST_STOP_AT_TEMPORARY")) {
        ::raise(SIGSTOP);
    }
    return fd;
}

mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || isUnnamed(flags) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return hookedOpen(path, flags, mode);
}

// The same function under its large-file name, which glibc gives open too.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
