// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace conv32 {

// The regular file that stands where the new one goes, and what of it the new
// file keeps.
struct ExistingTarget
{
    mode_t permissions; // rwx bits only: a picture is never set-user-ID
    uid_t owner;
    gid_t group;
};

// Where the target really is: symbolic links in its last part followed to the
// name they give (which need not exist yet), so that the file is written
// through the link and the link stays. Throws Failure for a path the system
// cannot take (too long, a loop of links).
std::string resolveTarget(const std::string& targetPath);

// What stands at a resolved target: nothing, or a regular file that may be
// replaced. Throws Failure for a folder, any other kind of file, and a file
// that is read-only: no write permission for anyone (the user's own mark, which
// even the super-user respects here) or none for this user.
std::optional<ExistingTarget> replaceableTarget(const std::string& target);

// Gives the file open at fd the permissions, owner and group of the file it
// replaces, as far as this user may. Group permissions are dropped when the
// group cannot be kept, so that they never go to another group.
void takeOverAttributes(int fd, const ExistingTarget& existing);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string folderOf(const std::string& path);

// Fails with the real reason that a file could not be made (or renamed) in the
// target's folder, for the errno of the attempt; `otherwise` for the rest.
[[noreturn]] void failCreatingIn(const std::string& folder, int errnum,
                                 const char* otherwise = "cannot create target");

} // namespace conv32
