// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// quorvelle-render as installed: a small program that links no Qt. Loading
// Qt's libraries takes longer than describing a clip-art WMF, so for exactly
// "info FILE" on a plain file that starts as a WMF it answers itself, as the
// full program would; everything else, and any file it cannot decide, it
// hands to the full program beside it (quorvelle-render-qt), arguments,
// environment and process unchanged.

#include "library/BackgroundBounds.h"
#include "picture/MetafileSignature.h"
#include "picture/PictureLimits.h"
#include "picture/WmfProbe.h"
#include "platform/PseudoFileSystemTypes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

constexpr const char* fullProgramName = "quorvelle-render-qt";
constexpr const char* metafileHelperName = "quorvelle-metafile";

// The folder this program runs from, links resolved.
std::string ownFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return {};
    }
    const std::string self(path, std::size_t(length));
    return self.substr(0, self.rfind('/'));
}

[[noreturn]] void runFullProgram(char* argv[])
{
    const std::string program = ownFolder() + '/' + fullProgramName;
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "quorvelle-render: %s: %s\n", program.c_str(), std::strerror(errno));
    std::exit(1);
}

// Names the full program prints as given: the loader's messages replace
// control characters and the arguments are checked as UTF-8 text, which
// plain printable ASCII passes unchanged.
bool plainName(const char* path)
{
    if (*path == '\0' || *path == '-') {
        return false;
    }
    for (const char* c = path; *c; ++c) {
        if (*c < 0x20 || *c > 0x7E) {
            return false;
        }
    }
    return true;
}

bool underFolder(const std::string& path, const char* folder)
{
    const std::size_t length = std::strlen(folder);
    return path.compare(0, length, folder) == 0 && (path.size() == length || path[length] == '/');
}

// A regular file on a file system of user's files, not among the kernel's;
// anything in doubt is the full program's to refuse.
bool plainFile(const char* path)
{
    struct stat about
    {
    };
    if (::stat(path, &about) != 0 || !S_ISREG(about.st_mode)) {
        return false;
    }
    char* real = ::realpath(path, nullptr);
    if (!real) {
        return false;
    }
    const std::string resolved(real);
    std::free(real);
    std::string given(path);
    if (given.front() != '/') {
        char here[PATH_MAX];
        if (!::getcwd(here, sizeof(here))) {
            return false;
        }
        given = std::string(here) + '/' + given;
    }
    for (const char* folder : {"/proc", "/sys", "/dev"}) {
        if (underFolder(given, folder) || underFolder(resolved, folder)) {
            return false;
        }
    }
    struct statfs system
    {
    };
    return ::statfs(path, &system) == 0 &&
           !platform::isPseudoFileSystemType(static_cast<unsigned long>(system.f_type));
}

// The file, whole, if it can be read, is no larger than a picture may be,
// and starts as a WMF; its head is looked at first, so that any other file is
// handed on without being read.
std::optional<std::string> readWmf(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    struct stat about
    {
    };
    if (::fstat(fd, &about) == 0 && about.st_size <= picture::limits::maxFileBytes) {
        bytes.resize(std::size_t(about.st_size));
    }
    constexpr std::size_t headBytes = 64;
    std::size_t got = 0;
    while (got < bytes.size()) {
        const std::size_t wanted =
            got < headBytes ? std::min(headBytes, bytes.size()) - got : bytes.size() - got;
        const ssize_t n = ::read(fd, bytes.data() + got, wanted);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += std::size_t(n);
        if (got == std::min(headBytes, bytes.size()) &&
            picture::metafileKind(std::string_view(bytes).substr(0, got)) != picture::MetafileKind::Wmf) {
            break;
        }
    }
    // A file that changed size while being read is the full program's.
    char more = 0;
    const bool whole = got == bytes.size() && !bytes.empty() && ::read(fd, &more, 1) == 0 &&
                       picture::metafileKind(bytes) == picture::MetafileKind::Wmf;
    ::close(fd);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

constexpr int terminationSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// As the full program does: a termination signal received meanwhile is held
// until the answer is out, then ends the process as if it had not been.
void endIfSignalled(const sigset_t& previous)
{
    sigset_t pending;
    sigpending(&pending);
    for (const int signal : terminationSignals) {
        if (sigismember(&pending, signal) == 1) {
            std::signal(signal, SIG_DFL);
            sigprocmask(SIG_SETMASK, &previous, nullptr);
            std::raise(signal);
        }
    }
}

int say(const char* path, const picture::WmfProbe& probe)
{
    using Outcome = picture::WmfProbe::Outcome;
    if (probe.outcome != Outcome::Drawn) {
        std::fprintf(stderr, "quorvelle-render: %s: %s\n", path,
                     probe.outcome == Outcome::TooLong ? "The metafile takes too long to draw"
                                                       : "The metafile could not be drawn");
        return 1;
    }
    std::string line = std::string(path) + ": " + std::to_string(probe.width) + " x " +
                       std::to_string(probe.height) + " pixels, WMF";
    if (!library::fitsAsBackground(probe.width, probe.height)) {
        line += ", too large for a background (at most " + std::to_string(library::largestBackgroundWidth) +
                " x " + std::to_string(library::largestBackgroundHeight) + ")";
    }
    line += '\n';
    errno = 0;
    if (std::fputs(line.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "quorvelle-render: standard output: %s\n",
                     std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || std::strcmp(argv[1], "info") != 0 || !plainName(argv[2]) || !plainFile(argv[2]) ||
        ::access((ownFolder() + '/' + metafileHelperName).c_str(), X_OK) != 0) {
        runFullProgram(argv);
    }
    const std::optional<std::string> bytes = readWmf(argv[2]);
    if (!bytes) {
        runFullProgram(argv);
    }
    sigset_t held;
    sigset_t previous;
    sigemptyset(&held);
    for (const int signal : terminationSignals) {
        sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, &previous);
    const picture::WmfProbe probe = picture::probeWmf(*bytes);
    if (probe.outcome == picture::WmfProbe::Outcome::Undecided) {
        // A signal held meanwhile ends the process here, before the full
        // program starts on the work again.
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        runFullProgram(argv);
    }
    std::signal(SIGPIPE, SIG_IGN); // a closed output is said, not died of
    const int status = say(argv[2], probe);
    endIfSignalled(previous);
    return status;
}
