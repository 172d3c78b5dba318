// SPDX-FileCopyrightText: 2027 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "UniqueFd.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace conv32 {

// Lets go of replaced files on a thread of its own. The file a rename
// replaces is freed by whoever drops the last reference to it: its blocks
// returned and, where the file system is mounted to discard them, the device
// waited for. Held open through the rename and closed here, that wait falls
// on this thread and not on the writer's. Nothing of the new file depends on
// it: the new name is complete and in place before the old file is handed
// over. The destructor returns once every file handed over is let go. Where no
// thread can be started, each file is let go where it is released.
class ReplacedFiles
{
public:
    ReplacedFiles();
    ~ReplacedFiles();
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;

    // A reference to a file already replaced; closed at once when too many
    // wait, so that descriptors stay few.
    void release(UniqueFd replaced);

private:
    void closeAll();

    std::mutex m_lock;
    std::condition_variable m_waiting;
    std::vector<UniqueFd> m_pending;
    bool m_ending = false;
    std::thread m_closer;
};

} // namespace conv32
