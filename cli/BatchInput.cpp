// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/BatchInput.h"

#include "cli/StandardOutput.h"

#include <QFile>
#include <cstdio>

namespace cli {

QString batchName(const QString& batch)
{
    return isStandardStream(batch) ? QStringLiteral("standard input") : batch;
}

std::variant<QByteArray, Refusal> readBatchInput(const QString& batch)
{
    QFile file;
    const bool opened = isStandardStream(batch) ? file.open(stdin, QIODevice::ReadOnly)
                                                : (file.setFileName(batch), file.open(QIODevice::ReadOnly));
    if (!opened) {
        return Refusal{batchName(batch), file.errorString()};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Refusal{batchName(batch), file.errorString()};
    }
    return bytes;
}

} // namespace cli
