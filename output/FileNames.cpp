// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "output/FileNames.h"

namespace output {

namespace {

// Where the extension starts in path, or path's length when it has none. A
// dot that starts the file name (a hidden file) is no extension.
qsizetype extensionStart(const QString& path)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > nameStart ? dot : path.size();
}

} // namespace

QString withNameSuffix(const QString& path, const QString& suffix)
{
    QString named = path;
    return named.insert(extensionStart(path), suffix);
}

QString doubleSizeFileName(const QString& path)
{
    const QString doubleSize = render::stateFileSuffix(render::ButtonState::Normal, 2);
    if (path.left(extensionStart(path)).endsWith(doubleSize, Qt::CaseInsensitive)) {
        return path;
    }
    return withNameSuffix(path, doubleSize);
}

QList<render::StateFile> stateFilesBeside(const QString& path, const QList<render::ButtonState>& states)
{
    const qsizetype extension = extensionStart(path);
    return render::stateFiles(path.left(extension), path.mid(extension), states, {1});
}

} // namespace output
