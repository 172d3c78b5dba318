// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

namespace cli {

// The files a run reads (its batch file, its backgrounds), so that no button
// is written over one of them: a file is told by its device and inode, so
// another path to it (a link, "./", a folder named twice) is the same file.
class InputFiles
{
public:
    // `what` names it in a refusal: "the batch file", "a background picture".
    void add(const QString& path, const QString& what);

    // Why one of the outputs may not be written: "'out' would replace the
    // batch file"; nothing when none of them is an input.
    std::optional<QString> overwrittenBy(const QStringList& outputs) const;

private:
    struct Input
    {
        dev_t device;
        ino_t inode;
        QString what;
    };
    QList<Input> m_inputs;
};

} // namespace cli
