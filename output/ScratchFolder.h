// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace output {

// A private folder (mode 0700) for one save's temporary bitmap, made under the
// system's temporary location and removed with everything in it when the
// object goes. A fresh random name per save: no other file can stand where
// the bitmap goes, and no chosen target can be it.
class ScratchFolder
{
public:
    ScratchFolder();

    bool isValid() const { return m_dir && m_dir->isValid(); }
    QString errorString() const;
    QString filePath(const QString& name) const { return m_dir ? m_dir->filePath(name) : QString(); }

    // How the folders' names begin, inside the system's temporary location.
    static QString namePrefix();

private:
    // None when there is no temporary location to make it in.
    std::optional<QTemporaryDir> m_dir;
};

} // namespace output
