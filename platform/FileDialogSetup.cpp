// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/FileDialogSetup.h"

#include "platform/ApplicationFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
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

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isDir()) {
        return icon(QAbstractFileIconProvider::Folder);
    }
    const QMimeType type = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    const QIcon themed = QIcon::fromTheme(type.iconName());
    return themed.isNull() ? icon(QAbstractFileIconProvider::File) : themed;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir()) {
        return QFileIconProvider::type(info); // "Folder", from the kind alone
    }
    return m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
}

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

QString fileDialogFolder(const QString& fileName, const QString& fallback)
{
    const QString folder = fileName.isEmpty() ? QDir::currentPath()
                                              : QFileInfo(QDir::current().absoluteFilePath(fileName)).path();
    if (!QFileInfo(folder).isDir() || onPseudoFileSystem(folder)) {
        return fallback;
    }
    return folder;
}

QString homeOrApplicationFolder()
{
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() && !onPseudoFileSystem(home) ? home : applicationFolder();
}

void prepareFileDialog(QFileDialog& dialog, const QString& proposedName, QAbstractFileIconProvider& icons)
{
    dialog.setIconProvider(&icons);
    const QString folder = fileDialogFolder(proposedName, homeOrApplicationFolder());
    dialog.setDirectory(folder);
    if (!proposedName.isEmpty()) {
        const QFileInfo proposed(QDir::current().absoluteFilePath(proposedName));
        dialog.selectFile(proposed.path() == folder ? proposed.filePath() : proposed.fileName());
    }

    // Size, type and date as wide as their longest entry once the folder is
    // read; the name takes the rest and the user may still drag any column.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || model == nullptr) {
        return;
    }
    const auto fitColumns = [view] {
        for (int column = 1; column < view->header()->count(); ++column) {
            view->resizeColumnToContents(column);
        }
    };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, fitColumns, Qt::QueuedConnection);
}

} // namespace platform
