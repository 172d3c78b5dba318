// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "AtomicReplace.h"

#include "Failure.h"
#include "ReplacedFiles.h"
#include "TargetFile.h"
#include "TerminationSignals.h"
#include "UniqueFd.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/random.h>
#include <sys/stat.h>

namespace conv32 {

namespace {

constexpr mode_t ordinaryFileMode = 0666; // less the umask, applied by open()

// A name beside the target that nobody else picks: a hidden prefix and random
// letters.
std::string siblingName(const std::string& folder)
{
    std::array<unsigned char, 8> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        failWithErrno("cannot make a temporary name", errno);
    }
    std::string name = folder + "/.conv32-";
    for (const unsigned char byte : random) {
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", byte);
        name += hex.data();
    }
    return name;
}

// No fsync: it costs from a fraction of a millisecond to several per save,
// more than all the rest of the work, and a crash of the machine cannot cost
// the old file without it either: on a rename over an existing file, ext4 (by
// default) and Btrfs write the new data before the rename takes effect.
void writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            failWithErrno("cannot write target", errno);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The new file's permissions: the replaced file's, or ordinary ones for a new
// file (already given by open()).
void setAttributes(int fd, const std::optional<ExistingTarget>& existing)
{
    if (existing) {
        takeOverAttributes(fd, *existing);
    }
}

// Gives the unnamed file a name; false when the name is taken.
bool linkUnnamed(int fd, const std::string& folder, const std::string& name)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // Linking by descriptor needs privilege, but works where /proc refuses.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    failCreatingIn(folder, errno);
}

// Renames over the target; the file replaced goes to `replaced` where given,
// held open through the rename so that it is freed there.
void renameOver(const std::string& temporary, const std::string& folder, const std::string& target,
                ReplacedFiles* replaced)
{
    UniqueFd old(replaced ? ::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC) : -1);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        failCreatingIn(folder, error, "cannot replace target");
    }
    if (old.valid()) {
        replaced->release(std::move(old));
    }
}

void replaceThroughUnnamedFile(UniqueFd& fd, const std::string& folder, const std::string& target,
                               const std::optional<ExistingTarget>& existing, std::string_view content,
                               ReplacedFiles* replaced)
{
    writeAll(fd.get(), content);
    setAttributes(fd.get(), existing);
    // Nothing has a name before this point, so a signal up to here leaves
    // nothing behind; from here it waits until the names are settled.
    const TerminationSignalsBlocked quiet;
    // A target that was there a moment ago is still there, almost always:
    // linking at its name would only fail.
    if (!existing && linkUnnamed(fd.get(), folder, target)) {
        return;
    }
    // The target exists: link under a private name, then rename over it.
    for (;;) {
        const std::string temporary = siblingName(folder);
        if (linkUnnamed(fd.get(), folder, temporary)) {
            renameOver(temporary, folder, target, replaced);
            return;
        }
    }
}

// The signal handler that removes a named temporary knows one name for the
// whole process, so threads that need one take turns; unnamed files, the usual
// way, need no turn and are written side by side.
std::mutex& namedTemporaryTurn()
{
    static std::mutex turn;
    return turn;
}

// For file systems without unnamed files: a named temporary file, removed on
// every failure this process lives through and on the termination signals.
void replaceThroughNamedFile(const std::string& folder, const std::string& target,
                             const std::optional<ExistingTarget>& existing, std::string_view content,
                             ReplacedFiles* replaced = nullptr)
{
    const std::lock_guard oneNamedTemporary(namedTemporaryTurn());
    for (;;) {
        const std::string temporary = siblingName(folder);
        UniqueFd fd;
        std::optional<RemovedOnTermination> removal;
        {
            const TerminationSignalsBlocked quiet;
            fd = UniqueFd(
                ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ordinaryFileMode));
            if (fd.valid()) {
                removal.emplace(temporary);
            }
        }
        if (!fd.valid() && errno == EEXIST) {
            continue;
        }
        if (!fd.valid()) {
            failCreatingIn(folder, errno);
        }
        writeAll(fd.get(), content);
        setAttributes(fd.get(), existing);
        if (fd.close() != 0) {
            failWithErrno("cannot write target", errno);
        }
        const TerminationSignalsBlocked quiet;
        renameOver(temporary, folder, target, replaced);
        removal->keep();
        return;
    }
}

// Whether an unnamed file's failure to open means only that this folder's
// file system cannot make one, so that a named one may still work.
bool unnamedFilesUnsupported(int errnum)
{
    switch (errnum) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EACCES:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
        return false; // a named file would fail the same way: say why now
    default:
        return true; // EOPNOTSUPP, EISDIR on old kernels, EPERM or EINVAL elsewhere
    }
}

std::string readAll(int fd)
{
    std::string content;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failWithErrno("cannot read the staged file", errno);
        }
        if (got == 0) {
            return content;
        }
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// An unnamed file can be linked in by an unprivileged process only through
// /proc. Whether it is mounted does not change while a process writes its
// files, so it is asked once, not for every file of a batch.
bool procFdReachable()
{
    static const bool reachable = ::access("/proc/self/fd", F_OK) == 0;
    return reachable;
}

} // namespace

void moveFileAtomically(const std::string& stagedPath, const std::string& targetPath)
{
    const std::string target = resolveTarget(targetPath);
    const std::optional<ExistingTarget> existing = replaceableTarget(target);
    const UniqueFd staged(::open(stagedPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!staged.valid()) {
        failWithErrno("cannot open the staged file", errno);
    }
    setAttributes(staged.get(), existing);
    int error = 0;
    {
        const TerminationSignalsBlocked quiet;
        if (::rename(stagedPath.c_str(), target.c_str()) == 0) {
            return;
        }
        error = errno;
    }
    if (error != EXDEV) {
        failCreatingIn(folderOf(target), error, "cannot replace target");
    }
    replaceFileAtomically(targetPath, readAll(staged.get()));
    ::unlink(stagedPath.c_str());
}

void replaceFileAtomically(const std::string& targetPath, std::string_view content, ReplacedFiles* replaced)
{
    const std::string target = resolveTarget(targetPath);
    const std::string folder = folderOf(target);
    const std::optional<ExistingTarget> existing = replaceableTarget(target);
    if (!procFdReachable()) {
        replaceThroughNamedFile(folder, target, existing, content, replaced);
        return;
    }
    UniqueFd unnamed(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, ordinaryFileMode));
    if (unnamed.valid()) {
        replaceThroughUnnamedFile(unnamed, folder, target, existing, content, replaced);
        return;
    }
    if (!unnamedFilesUnsupported(errno)) {
        failCreatingIn(folder, errno);
    }
    replaceThroughNamedFile(folder, target, existing, content, replaced);
}

} // namespace conv32
