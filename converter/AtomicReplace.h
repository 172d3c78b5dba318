// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace conv32 {

class ReplacedFiles;

// Puts a file holding exactly `content` at `targetPath`, replacing whatever
// file stands there, so that at every moment the path names either the old
// file untouched or the new one complete. The data is written to an unnamed
// file in the target's folder and only linked in once complete, so a process
// killed midway leaves nothing behind (where the file system has no unnamed
// files, a named temporary is removed on SIGTERM, SIGINT and SIGHUP). A
// symbolic link is written through: the file it names is replaced, the link
// stays. A replaced file's permissions, owner and group go to the new one; a
// new file gets ordinary permissions (0666 less the umask). A read-only target
// is refused. Throws Failure, with the target unchanged. Safe to call from
// several threads at once. A file replaced is let go through `replaced`
// where given (see ReplacedFiles), here otherwise.
void replaceFileAtomically(const std::string& targetPath, std::string_view content,
                           ReplacedFiles* replaced = nullptr);

// Puts the complete file at stagedPath, on the target's file system and not
// yet visible to anyone, at targetPath, with the same guarantees: a rename
// where it can, the bytes copied through replaceFileAtomically where the
// target (through a link) lies on another file system. Either way the staged
// name is gone afterwards, unless this throws Failure, the target unchanged.
void moveFileAtomically(const std::string& stagedPath, const std::string& targetPath);

} // namespace conv32
