// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/InputFiles.h"

#include <QFile>
#include <sys/stat.h>

namespace cli {

namespace {

std::optional<struct stat> statusOf(const QString& path)
{
    struct stat status
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

} // namespace

void InputFiles::add(const QString& path, const QString& what)
{
    const auto status = statusOf(path);
    if (!status || !S_ISREG(status->st_mode)) {
        return; // nothing a button could be written over
    }
    for (const Input& input : m_inputs) {
        if (input.device == status->st_dev && input.inode == status->st_ino) {
            return;
        }
    }
    m_inputs.append({status->st_dev, status->st_ino, what});
}

std::optional<QString> InputFiles::overwrittenBy(const QStringList& outputs) const
{
    for (const QString& output : outputs) {
        const auto status = statusOf(output);
        if (!status) {
            continue;
        }
        for (const Input& input : m_inputs) {
            if (input.device == status->st_dev && input.inode == status->st_ino) {
                return QStringLiteral("'%1' would replace %2").arg(output, input.what);
            }
        }
    }
    return std::nullopt;
}

} // namespace cli
