// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/ArgumentText.h"

#include <QByteArray>
#include <QFile>

namespace cli {

std::variant<QStringList, QString> argumentsAsText(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int at = 1; at < argc; ++at) {
        const QByteArray bytes(argv[at]);
        const QString text = QFile::decodeName(bytes);
        if (QFile::encodeName(text) != bytes) {
            return QStringLiteral("%1: not UTF-8 text (file names and captions are read as UTF-8)").arg(text);
        }
        arguments.append(text);
    }
    return arguments;
}

} // namespace cli
