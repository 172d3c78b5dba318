// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/OutputFolder.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace cli {

std::optional<Refusal> prepareOutputFolder(const QString& folder)
{
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::error_code error;
    // Made (or found) as a folder: a file, or a link to one, in its place or
    // in a parent's is refused as the system says ("Not a directory"),
    // never replaced.
    std::filesystem::create_directories(path, error);
    if (error && error != std::errc::file_exists) {
        return Refusal{folder, QString::fromLocal8Bit(error.message().c_str())};
    }
    if (!std::filesystem::is_directory(path, error)) {
        return Refusal{folder, QStringLiteral("not a folder")};
    }
    return std::nullopt;
}

} // namespace cli
