// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "picture/LoadedPicture.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QProcess;

namespace picture {

// The metafile libraries can be crashed or stalled by hostile files, so
// neither the wizard nor quorvelle-render runs them itself: a helper program
// draws them, bounded in time and memory. A helper that crashes, hangs or answers nonsense means
// "not a readable picture".
inline constexpr const char* metafileHelperName = "quorvelle-metafile";

// The helper beside the running executable.
QString metafileHelperPath();

// One helper, kept ready between pictures: started on the first metafile (or
// ahead of need, with start()), reused for every one after, and started afresh
// when it has died, was killed or stopped answering. A picture on which a
// running helper dies is given once more to a fresh one: a helper may die of
// what an earlier picture left in it, and that must not cost this one. Each picture has the same
// limits: the time allowed, the address space, the processor time. The
// picture comes back through a memory file shared with the helper, not
// through the pipe. Bound to the thread that uses it.
class MetafileHelper
{
public:
    explicit MetafileHelper(QString program = metafileHelperPath());
    ~MetafileHelper();
    MetafileHelper(const MetafileHelper&) = delete;
    MetafileHelper& operator=(const MetafileHelper&) = delete;

    // Starts the helper and returns at once; it gets ready in the background.
    void start();
    // The picture, and its drawing as vectors where asked for and sound.
    LoadedPicture decode(const QByteArray& bytes, bool withDrawing = false);

    // The running helper's process id, 0 when none runs.
    qint64 processId() const;

private:
    bool running() const;
    void stop();
    // One try; `died` tells whether the helper ended while drawing it.
    LoadedPicture tryDecode(const QByteArray& bytes, bool withDrawing, bool& died);

    QString m_program;
    std::unique_ptr<QProcess> m_process;
    int m_memory = -1; // the memory file the pictures come back in
    int m_served = 0;
};

} // namespace picture
