// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/PseudoFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <sys/vfs.h>

namespace platform {

namespace {

// Kernel file systems that hold no user's files (see statfs(2)).
constexpr std::array<unsigned long, 16> pseudoFileSystems{
    0x9fa0,     // proc
    0x62656572, // sysfs
    0x1cd1,     // devpts
    0x64626720, // debugfs
    0x74726163, // tracefs
    0x73636673, // securityfs
    0x27e0eb,   // cgroup
    0x63677270, // cgroup2
    0xcafe4a11, // bpf
    0x6165676c, // pstore
    0x62656570, // configfs
    0xde5e81e4, // efivarfs
    0x65735543, // fusectl
    0x42494e4d, // binfmt_misc
    0x19800202, // mqueue
    0x67596969, // rpc_pipefs
};

bool underFolder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The nearest folder of path that exists, path itself included.
QString nearestExisting(const QString& path)
{
    QString at = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    while (!QFileInfo::exists(at) && at != QStringLiteral("/")) {
        at = QFileInfo(at).path();
    }
    return at;
}

} // namespace

bool onPseudoFileSystem(const QString& path)
{
    const QString existing = nearestExisting(path);
    const QString real = QFileInfo(existing).canonicalFilePath();
    // devtmpfs reports itself as tmpfs, so /dev goes by its name.
    for (const QString& folder : {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev")}) {
        if (underFolder(existing, folder) || underFolder(real, folder)) {
            return true;
        }
    }
    struct statfs about
    {
    };
    if (statfs(QFile::encodeName(existing).constData(), &about) != 0) {
        return false;
    }
    const auto type = static_cast<unsigned long>(about.f_type);
    return std::find(pseudoFileSystems.begin(), pseudoFileSystems.end(), type) != pseudoFileSystems.end();
}

} // namespace platform
