// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TargetFile.h"

#include "Failure.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace conv32 {

namespace {

// As many links in a row as the kernel itself follows.
constexpr int mostLinksFollowed = 40;

void checkLength(const std::string& path)
{
    // The kernel takes no path of PATH_MAX bytes or more, terminator included.
    if (path.size() >= PATH_MAX) {
        throw Failure("target path too long: " + std::to_string(path.size()) + " bytes, at most " +
                      std::to_string(PATH_MAX - 1) + " are possible");
    }
}

std::string linkText(const std::string& link, off_t sizeHint)
{
    // One byte more than the link's size: a full buffer means it may be cut.
    std::string text(static_cast<std::size_t>(sizeHint > 0 ? sizeHint + 1 : PATH_MAX), '\0');
    for (;;) {
        const ssize_t got = ::readlink(link.c_str(), text.data(), text.size());
        if (got < 0) {
            failWithErrno("cannot read the target's link", errno);
        }
        if (static_cast<std::size_t>(got) < text.size()) {
            text.resize(static_cast<std::size_t>(got));
            return text;
        }
        text.resize(text.size() * 2); // the link changed while it was read
    }
}

} // namespace

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string resolveTarget(const std::string& targetPath)
{
    std::string path = targetPath;
    for (int followed = 0;; ++followed) {
        checkLength(path);
        struct stat status
        {
        };
        // Anything but a link is left to the steps that create the file,
        // which name the reason.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        if (followed == mostLinksFollowed) {
            failWithErrno("cannot follow the target's link", ELOOP);
        }
        const std::string text = linkText(path, status.st_size);
        path = text.starts_with('/') ? text : folderOf(path) + "/" + text;
    }
}

std::optional<ExistingTarget> replaceableTarget(const std::string& target)
{
    struct stat status
    {
    };
    if (::stat(target.c_str(), &status) != 0) {
        return std::nullopt; // nothing there, or nothing reachable: creating it tells why
    }
    if (S_ISDIR(status.st_mode)) {
        throw Failure("target is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        throw Failure("target is not a regular file");
    }
    if ((status.st_mode & 0222) == 0) {
        throw Failure("target is read-only");
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        const int reason = errno;
        // Removed since the stat above: nothing left to replace.
        if (reason == ENOENT) {
            return std::nullopt;
        }
        failWithErrno("target is read-only", reason);
    }
    return ExistingTarget{status.st_mode & 0777, status.st_uid, status.st_gid};
}

void takeOverAttributes(int fd, const ExistingTarget& existing)
{
    // Usually the new file already has them: the same user in the same folder.
    struct stat status
    {
    };
    if (::fstat(fd, &status) == 0 && status.st_uid == existing.owner && status.st_gid == existing.group &&
        (status.st_mode & 07777) == existing.permissions) {
        return;
    }
    mode_t permissions = existing.permissions;
    // Owner and group for the super-user; the group alone for a member of it.
    if (::fchown(fd, existing.owner, existing.group) != 0 && ::fchown(fd, uid_t(-1), existing.group) != 0) {
        permissions &= ~mode_t(070);
    }
    if (::fchmod(fd, permissions) != 0) {
        failWithErrno("cannot set the target's permissions", errno);
    }
}

void failCreatingIn(const std::string& folder, int errnum, const char* otherwise)
{
    switch (errnum) {
    case ENOENT: {
        struct stat status
        {
        };
        // The folder is there, but its file system makes no files (/proc).
        if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            throw Failure("target folder takes no new files (a system folder)");
        }
        failWithErrno("target folder not found", errnum);
    }
    case ENOTDIR:
    case ELOOP:
        failWithErrno("target folder not found", errnum);
    case ENAMETOOLONG:
        failWithErrno("target name too long", errnum);
    case EACCES:
    case EPERM:
    case EROFS:
        failWithErrno("target folder not writable", errnum);
    case ENOSPC:
    case EDQUOT:
        failWithErrno("no room for the target", errnum);
    default:
        failWithErrno(otherwise, errnum);
    }
}

} // namespace conv32
