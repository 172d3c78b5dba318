// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "library/picture/LoadedPicture.h"
#include "library/picture/MetafileClient.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QProcess;

namespace picture {

// The metafile helper kept ready between pictures: started once (ahead of
// need, with start()), reused for every metafile, and started afresh when it
// has died, was killed or stopped answering. Each picture keeps the one-shot
// helper's limits: the time allowed, the address space, the processor time.
// The picture comes back through a memory file shared with the helper, not
// through the pipe.
class MetafileHelper
{
public:
    explicit MetafileHelper(QString program = metafileHelperPath());
    ~MetafileHelper();
    MetafileHelper(const MetafileHelper&) = delete;
    MetafileHelper& operator=(const MetafileHelper&) = delete;

    // Starts the helper and returns at once; it gets ready in the background.
    void start();
    LoadedPicture decode(const QByteArray& bytes);

    // The running helper's process id, 0 when none runs.
    qint64 processId() const;

private:
    bool running() const;
    void stop();

    QString m_program;
    std::unique_ptr<QProcess> m_process;
    int m_memory = -1; // the memory file the pictures come back in
    int m_served = 0;
};

} // namespace picture
